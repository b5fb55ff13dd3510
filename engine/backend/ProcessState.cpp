/*
 * Puts the engine's process-wide modules back to their starting state, one after another, so that
 * a new game does not inherit values or listeners from the last one. Pending requests are dropped
 * before anything they might touch is reset.
 */
#include "engine/backend/ProcessState.h"

#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Config.h"
#include "engine/platform/ContentPacks.h"
#include "engine/platform/Http.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/services/DeviceRecords.h"
#include "engine/services/ServiceQueue.h"
#include "engine/services/Services.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiSettings.h"

namespace engine {

void ProcessState::Reset() {
    // Requests first: their completions may touch the rest.
    Http::AbortAll();
    ServiceQueue::Clear();
    Services::Reset();
    // Names the records file again, so a file name set during the last run does not carry over.
    DeviceRecords::SetFile("device_requests.jsonl");
    ContentPacks::Reset();

    Time::Reset();
    Clock::Set(nullptr);
    Screen::Reset();
    Input::Reset();
    ui::EventSystem::Reset();
    ui::UiSettings::Reset();
    // These listener lists are static and outlive the objects that subscribed, so they are emptied
    // here.
    ui::InputField::onKeyboardShown.RemoveAll();
    ui::InputField::onKeyboardHidden.RemoveAll();
    Renderer::ResetStats();
    ScreenCapture::SetSource(nullptr);

    Config::Reset();
    Preferences::Reset();
    Localization::Reset();
    Localization::SetSettings({});
    Localization::onLanguageChanged.RemoveAll();
    Audio::Reset();
}

}  // namespace engine
