/*
 * Keeps a stack of the kinds of open windows and answers the back key from its top. A press first
 * matches the stack to the windows really open, then closes the top one through the closer
 * registered for its kind. If nothing was closed or swallowed, the exit dialog is requested. The
 * stack holds kinds, not windows, so two windows of one kind are told apart only by count.
 */
#include "game/common/NativeBackController.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "game/common/NativeBackObjectUI.h"

namespace game::common {

void NativeBackController::Awake() {
    // The first controller stays the shared one; OnDestroy() clears the reference only if it is
    // its own.
    if (!instance_) instance_ = this;
}

void NativeBackController::Start() {
    sceneHandler_ = engine::App::Get().scenes().activeSceneChanged.Add(
        [this](engine::Scene*, engine::Scene*) {
            ClearObjects();
            SyncObjects();
        });
    subscribed_ = true;
}

void NativeBackController::OnDestroy() {
    // At shutdown the app may already be gone, and with it the event to unsubscribe from.
    if (subscribed_ && engine::App::Current())
        engine::App::Get().scenes().activeSceneChanged.Remove(sceneHandler_);
    subscribed_ = false;
    if (instance_.get() == this) instance_.reset();
}

void NativeBackController::Update() {
    if (!engine::Input::GetKeyDown(engine::Key::Back)) return;
    SyncObjects();
    if (!TryCloseObject()) RequestExitDialog();
}

void NativeBackController::AddObject(UIObjectType type) {
    uiObjects.push_back(type);
}

void NativeBackController::RemoveObject(UIObjectType type) {
    auto it = std::find(uiObjects.begin(), uiObjects.end(), type);
    if (it != uiObjects.end()) uiObjects.erase(it);
}

UIObjectType NativeBackController::GetLastObject() const {
    return uiObjects.empty() ? UIObjectType::None : uiObjects.back();
}

void NativeBackController::ClearObjects() {
    uiObjects.clear();
}

// Works by counts per kind. With the stack [A] and the windows A1, A2 and B open in that order,
// want is A=2, B=1 and have is A=1; A1 is skipped as already counted, A2 and B are pushed, giving
// [A, A, B].
void NativeBackController::SyncObjects(const NativeBackObjectUI* leaving) {
    std::vector<NativeBackObjectUI*> open;
    if (engine::App::Current())
        for (auto* w : engine::FindObjectsOfType<NativeBackObjectUI>())
            if (w != leaving && w->node() && w->node()->activeInHierarchy() && !w->node()->pendingDestroy())
                open.push_back(w);
    std::stable_sort(open.begin(), open.end(), [](const NativeBackObjectUI* a, const NativeBackObjectUI* b) {
        return a->enabledOrder() < b->enabledOrder();
    });
    std::map<UIObjectType, size_t> want;
    for (auto* w : open) ++want[w->objectType];
    std::map<UIObjectType, size_t> have;
    for (UIObjectType t : uiObjects) ++have[t];
    // n is a reference into have, so lowering it keeps the counts true for the skip step below.
    // Looking up a kind with no open window in want yields zero, which drops all its entries.
    for (auto& [type, n] : have)
        while (n > want[type]) {
            RemoveObject(type);
            --n;
        }
    // The newest windows of a kind are the ones missing an entry.
    std::map<UIObjectType, size_t> skip;
    for (auto& [type, n] : want) skip[type] = have[type] < n ? have[type] : n;
    for (auto* w : open)
        if (skip[w->objectType] > 0)
            --skip[w->objectType];
        else
            AddObject(w->objectType);
}

bool NativeBackController::TryCloseObject() {
    try {
        if (uiObjects.empty()) return false;
        UIObjectType top = GetLastObject();
        // The press counts as handled while the replay runs, and the entry stays for the next
        // press.
        if (top == UIObjectType::Finish && !CanCloseFinishScreen()) return true;
        // Removed before closing: when the window is disabled, its own sync finds the entry
        // already gone and takes no other window's.
        RemoveObject(top);
        return CloseObject(top);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string(TAG) + "Close failed: " + e.what());
        return false;
    } catch (...) {
        engine::Log::Warning(std::string(TAG) + "Close failed.");
        return false;
    }
}

bool NativeBackController::CloseObject(UIObjectType type) {
    int v = static_cast<int>(type);
    if (v <= 0 || v > kLastUIObjectType) return false;
    auto it = closers_.find(type);
    if (it == closers_.end() || !it->second) return false;
    return it->second();
}

bool NativeBackController::CanCloseFinishScreen() const {
    return !(isFinishReplayRunning && isFinishReplayRunning());
}

void NativeBackController::RequestExitDialog() {
    engine::Log::Info(std::string(TAG) + "Exit dialog requested.");
    if (showExitDialog) showExitDialog();
}

}  // namespace game::common
