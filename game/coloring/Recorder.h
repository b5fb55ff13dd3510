#pragma once
// Records the screen while the finish screen plays the time-lapse replay into the share video
// (<data>/share_video.mp4, through the device's screen recorder), and saves that video to the
// gallery. One per colouring scene; leaving the scene disposes of a recording still running.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game::dialogs {
class SystemSettingsDialog;
}

namespace game::coloring {

class Recorder : public engine::Component {
public:
    static constexpr const char* TAG = "[Recorder] ";
    static constexpr double kSaveDelaySeconds = 0.1;

    engine::Ref<dialogs::SystemSettingsDialog> systemSettingsDialog;
    std::string _fileName;
    engine::Event<> OnVideoSavedSuccess;
    engine::Event<> OnVideoSavedFailed;

    bool isRecording() const { return isRecording_; }

    void Start() override;
    void OnDestroy() override;

    void StartRecording();
    void StopRecording();
    void PauseRecording();
    void ResumeRecording();
    engine::Routine SaveVideoToDevice();

    // "h-m-s.mp4" of the local time, without leading zeros.
    static std::string VideoFileName();

private:
    const std::string& FileName();
    bool isRecording_ = false;
};

}  // namespace game::coloring
