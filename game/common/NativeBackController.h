#pragma once
// The back key (Escape on the desktop) closes the topmost open window by the rule of its kind, or
// asks for the exit dialog when nothing is open. Windows push their kind through NativeBackObjectUI.
//
// The rule per kind is a registration table: each window's code registers how to find its active
// window and close it (RegisterWindow<T>), so this layer names no class of the scenes above it.
#include <functional>
#include <map>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "game/common/UIObjectType.h"

namespace game::common {

class NativeBackObjectUI;

class NativeBackController : public engine::Component {
public:
    std::vector<UIObjectType> uiObjects;

    // The controller of the persistent app object; windows register with it.
    static NativeBackController* Instance() { return instance_.get(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void AddObject(UIObjectType type);
    // Removes the oldest equal entry.
    void RemoveObject(UIObjectType type);
    UIObjectType GetLastObject() const;
    void ClearObjects();
    // Makes the stack match the windows that are open: entries of windows that are gone are
    // dropped (oldest first), open windows without an entry get one, in their order of opening.
    // leaving: a window that is closing now and no longer counts. Runs on every scene change and
    // before every back press, so windows that outlive a scene load keep their entries and a
    // window re-shown during its hide is on the stack again.
    void SyncObjects(const NativeBackObjectUI* leaving = nullptr);

    // True when the press was handled (a window closed, or swallowed by the finish screen).
    bool TryCloseObject();
    bool CloseObject(UIObjectType type);
    bool CanCloseFinishScreen() const;

    // Shows the exit dialog; the owner wires it to the app-wide exit dialog.
    std::function<void()> showExitDialog;
    void RequestExitDialog();

    template <class T>
    static bool TryFindActiveObject(T*& out) {
        for (T* t : engine::FindObjectsOfType<T>(true))
            if (t->node() && t->node()->activeInHierarchy()) {
                out = t;
                return true;
            }
        out = nullptr;
        return false;
    }
    template <class T>
    static bool TryFindAllActiveObjects(std::vector<T*>& out) {
        out.clear();
        for (T* t : engine::FindObjectsOfType<T>(true))
            if (t->node() && t->node()->activeInHierarchy()) out.push_back(t);
        return !out.empty();
    }

    // closer: finds the active window of that kind and closes it; false when there is none.
    using Closer = std::function<bool()>;
    static void RegisterCloser(UIObjectType type, Closer closer) { closers_[type] = std::move(closer); }
    static void UnregisterCloser(UIObjectType type) { closers_.erase(type); }
    template <class T>
    static void RegisterWindow(UIObjectType type, std::function<void(T&)> close) {
        RegisterCloser(type, [close = std::move(close)] {
            T* t = nullptr;
            if (!TryFindActiveObject<T>(t)) return false;
            close(*t);
            return true;
        });
    }
    // The finish screen's "replay is running" (an active FinishScreenManager with isReproducing).
    static inline std::function<bool()> isFinishReplayRunning;
    static void ResetRegistrations() {
        closers_.clear();
        isFinishReplayRunning = nullptr;
    }

    static constexpr const char* TAG = "[Native Back] ";

private:
    static inline engine::Ref<NativeBackController> instance_;
    static inline std::map<UIObjectType, Closer> closers_;
    engine::EventHandlerId sceneHandler_ = 0;
    bool subscribed_ = false;
};

}  // namespace game::common
