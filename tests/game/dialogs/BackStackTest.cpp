/*
 * Sends back-key presses through a running App and checks which window NativeBackController
 * closes. Showing a window puts its kind on the controller's uiObjects list, and a press closes
 * the last entry by the rule registered for that kind. When the list is empty, or the last entry
 * cannot be closed, the press opens the exit dialog instead. Closing rules and the replay check
 * are static, so they are set on the class rather than on the fixture's controller.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "FrameFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "game/common/NativeBackController.h"
#include "game/common/NativeBackObjectUI.h"
#include "game/dialogs/DialogManager.h"

using game::common::NativeBackController;
using game::common::NativeBackObjectUI;
using game::common::UIObjectType;
using game::dialogs::DialogManager;

namespace {

// Stand-ins for windows of later scenes.
struct FakeExitDialog : DialogManager {};
struct FakeFinish : engine::Component {
    int backs = 0;
};

class BackStackTest : public FrameFixture {
protected:
    BackStackTest() {
        engine::Input::Reset();
        app.AddHook(engine::FrameSlot::Input, [] { engine::Input::BeginFrame(); });
        auto* root = engine::Node::Create("GameManager");
        engine::Node::DontDestroyOnLoad(root);
        controller = root->AddComponent<NativeBackController>();
        // The lambda reads exit when it runs, not now, so it may be set before the next line
        // assigns the pointer.
        controller->showExitDialog = [this] { exit->ShowDialog(); };
        exit = MakeWindow<FakeExitDialog>("Exit", UIObjectType::Dialog_Exit);
        NativeBackController::RegisterWindow<FakeExitDialog>(UIObjectType::Dialog_Exit,
                                                             [](FakeExitDialog& d) { d.CloseDialog(); });
        Frames(1);
    }
    ~BackStackTest() override { engine::Input::Reset(); }

    template <class T>
    T* MakeWindow(const char* name, UIObjectType type) {
        // The kind is set and the node switched off before the scope closes, so the window begins
        // hidden and the stack begins empty.
        engine::ConstructionScope scope;
        auto* n = engine::Node::Create(name);
        engine::Node::DontDestroyOnLoad(n);
        n->AddComponent<NativeBackObjectUI>()->objectType = type;
        auto* t = n->AddComponent<T>();
        n->SetActive(false);
        return t;
    }
    // One full press takes two frames, one with the key down and one with it up, so a second call
    // counts as a new press.
    void Back() {
        engine::Input::KeyDown(engine::Key::Back);
        Frames(1);
        engine::Input::KeyUp(engine::Key::Back);
        Frames(1);
    }

    NativeBackController* controller = nullptr;
    FakeExitDialog* exit = nullptr;
};

}  // namespace

TEST_F(BackStackTest, StackOperations) {
    using T = UIObjectType;
    auto& s = controller->uiObjects;
    controller->AddObject(T::Settings);
    controller->AddObject(T::Dialog_Feedback);
    // A kind may be on the stack twice: it now holds Settings, Dialog_Feedback, Settings, and one
    // removal still leaves Settings on top.
    controller->AddObject(T::Settings);
    EXPECT_EQ(controller->GetLastObject(), T::Settings);
    controller->RemoveObject(T::Settings);  // the oldest one goes
    EXPECT_EQ(s, (std::vector<T>{T::Dialog_Feedback, T::Settings}));
    controller->RemoveObject(T::Tutorial);  // absent: nothing
    EXPECT_EQ(s.size(), 2u);
    controller->ClearObjects();
    EXPECT_TRUE(s.empty());
    EXPECT_EQ(controller->GetLastObject(), T::None);
}

TEST_F(BackStackTest, CloseObjectRejectsUnassignedAndOutOfRangeKinds) {
    for (int v : {-1, 0, 3, 23, 100})
        EXPECT_FALSE(controller->CloseObject(static_cast<UIObjectType>(v))) << v;
}

TEST_F(BackStackTest, BackWithNothingOpenAsksForTheExitDialogAndBackAgainClosesIt) {
    Back();
    EXPECT_TRUE(Logged("[Native Back] Exit dialog requested."));
    EXPECT_TRUE(exit->node()->activeSelf());
    EXPECT_EQ(controller->uiObjects, std::vector<UIObjectType>{UIObjectType::Dialog_Exit});
    Back();
    // CloseDialog leaves the node active for 50 ms. Back has run only two frames, about 31 ms, so
    // five more are needed to get past the delay.
    Frames(5);
    EXPECT_FALSE(exit->node()->activeSelf());
    EXPECT_TRUE(controller->uiObjects.empty());
}

TEST_F(BackStackTest, TheTopWindowClosesByItsKindsRule) {
    auto* finish = MakeWindow<FakeFinish>("Finish", UIObjectType::Finish);
    NativeBackController::RegisterWindow<FakeFinish>(UIObjectType::Finish, [](FakeFinish& f) {
        ++f.backs;
        f.node()->SetActive(false);
    });
    finish->node()->SetActive(true);
    exit->ShowDialog();
    Back();  // exit on top
    Frames(5);
    EXPECT_FALSE(exit->node()->activeSelf());
    EXPECT_EQ(finish->backs, 0);

    bool replay = true;
    // Captures replay by reference, so changing the local below changes the answer without setting
    // the check again.
    NativeBackController::isFinishReplayRunning = [&] { return replay; };
    Back();
    EXPECT_EQ(finish->backs, 0) << "swallowed while the replay runs";
    EXPECT_EQ(controller->uiObjects, std::vector<UIObjectType>{UIObjectType::Finish});
    EXPECT_FALSE(exit->node()->activeSelf());
    replay = false;
    Back();
    EXPECT_EQ(finish->backs, 1);
    EXPECT_TRUE(controller->uiObjects.empty());
}

TEST_F(BackStackTest, AnEntryWithoutAnActiveWindowOrAThrowingCloseFallsBackToExit) {
    controller->AddObject(UIObjectType::Dialog_RateUs);  // nothing registered for it
    Back();
    EXPECT_TRUE(exit->node()->activeSelf());
    // The exit dialog must be hidden again at once, or the second half would find it still open
    // and pass without the fallback having run.
    exit->CloseDialogInstantly();

    NativeBackController::RegisterCloser(UIObjectType::Tutorial,
                                         []() -> bool { throw std::runtime_error("x"); });
    controller->AddObject(UIObjectType::Tutorial);
    Back();
    EXPECT_TRUE(exit->node()->activeSelf());
}

TEST_F(BackStackTest, ASceneChangeEmptiesTheStack) {
    app.scenes().RegisterBuilder("Other", [](engine::Scene&) {});
    controller->AddObject(UIObjectType::Settings);
    // The controller's node survives the load, so its list has to be emptied explicitly. No frame
    // runs before the check: it happens within LoadScene.
    app.scenes().LoadScene("Other");
    EXPECT_TRUE(controller->uiObjects.empty());
}
