/*
 * Runs Recorder on the headless game with scripted recorder and gallery services, and judges it by
 * log lines, event counts and the file it leaves. RecorderRig wires the component to a settings
 * dialog and counts its success and failure events; Save then plays the gallery coroutine through.
 * The services and process state are shared by the whole program, so a rig replaces them when
 * built and resets them when destroyed, and two rigs must not be alive together. The file name
 * test needs no rig, only the game clock.
 */
#include <gtest/gtest.h>

#include "HeadlessGame.h"
#include "engine/core/Node.h"
#include "engine/platform/Files.h"
#include "engine/services/ScriptedGallery.h"
#include "engine/services/ScriptedScreenRecorder.h"
#include "engine/services/Services.h"
#include "game/coloring/Recorder.h"
#include "game/core/GameSessionData.h"
#include "game/scenes/GameProcessState.h"
#include "game/dialogs/SystemSettingsDialog.h"
#include "game/utils/Pathes.h"

using game::coloring::Recorder;

namespace {

struct RecorderRig {
    // Declared first, so the game exists before the scripted services are installed and is still
    // alive while the destructor body resets them.
    testsupport::HeadlessGame game;
    engine::Services::Scripted services = engine::Services::UseScripted();
    Recorder* recorder = nullptr;
    game::dialogs::SystemSettingsDialog* settings = nullptr;
    int succeeded = 0, failed = 0;

    RecorderRig() {
        game::scenes::GameProcessState::Reset();
        // The scope stays open to the end of the constructor, so the dialog reference and both
        // listeners are in place before it closes.
        engine::ConstructionScope scope;
        auto* n = engine::Node::Create("Finish");
        recorder = n->AddComponent<Recorder>();
        auto* d = engine::Node::Create("SystemSettingsDialog", n);
        settings = d->AddComponent<game::dialogs::SystemSettingsDialog>();
        // Starts closed, so an active dialog later means that the recorder opened it.
        d->SetActive(false);
        recorder->systemSettingsDialog = settings;
        // Both listeners capture this, so a rig has to stay where it was built and must not be
        // copied.
        recorder->OnVideoSavedSuccess.Add([this] { ++succeeded; });
        recorder->OnVideoSavedFailed.Add([this] { ++failed; });
    }
    ~RecorderRig() {
        engine::Services::Reset();
        game::scenes::GameProcessState::Reset();
    }
    // The file, permission and gallery result must be set before this call. Twelve frames are
    // allowed for the coroutine to reach its end, and the counters are read straight after.
    void Save() {
        recorder->StartRoutine(recorder->SaveVideoToDevice());
        game.RunFrames(12);
    }
};

}  // namespace

TEST(Recorder, RecordsIntoTheShareVideoOnceAtATime) {
    RecorderRig rig;
    rig.game.RunFrames(1);
    EXPECT_EQ(rig.recorder->_fileName, "share_video");
    rig.services.recorder->SetVideoBytes({1, 2, 3});
    rig.recorder->StopRecording();  // idle: nothing
    rig.recorder->PauseRecording();
    EXPECT_FALSE(rig.game.Logged("[Recorder] Stop Recording"));
    rig.recorder->StartRecording();
    // A second start while recording is ignored: one log line and one start reach the service, not
    // two.
    rig.recorder->StartRecording();
    EXPECT_EQ(rig.game.LoggedCount("[Recorder] Start Recording"), 1u);
    EXPECT_EQ(rig.services.recorder->starts(), 1);
    EXPECT_FALSE(rig.services.recorder->microphone());
    rig.recorder->PauseRecording();
    EXPECT_TRUE(rig.services.recorder->paused());
    rig.recorder->ResumeRecording();
    rig.recorder->StopRecording();
    rig.recorder->StopRecording();
    EXPECT_EQ(rig.game.LoggedCount("[Recorder] Stop Recording"), 1u);
    // The three scripted bytes end up in the share video when recording stops, hence a size of 3.
    EXPECT_EQ(engine::Files::Size(game::utils::Pathes::GetPathToShareVideo()), 3u);

    // Leaving the scene mid-recording drops the recording.
    rig.recorder->StartRecording();
    // The recorder pointer is not used after this. The outcome is read from the scripted service
    // once a frame has run.
    engine::Node::Destroy(rig.recorder->node());
    rig.game.RunFrames(1);
    EXPECT_TRUE(rig.services.recorder->disposed());
}

// Missing file, first save of the run, permission: which path the gallery save takes.
TEST(Recorder, SaveVideoToDeviceRules) {
    // Each row gives the starting state, then the expected outcome. Rows two and five both lack
    // permission: on the first save the gallery is tried anyway and succeeds, while later the save
    // is refused, a failure is raised and the settings dialog opens. Row one shows that a missing
    // file fails even when everything else would allow the save.
    struct Case {
        bool file, firstSave, permission, galleryOk;
        int saves, success, failure;
        bool settingsShown;
        const char* log;
    } cases[] = {
        {false, true, true, true, 0, 0, 1, false, "[Recorder] Video file not exists - "},
        {true, true, false, true, 1, 1, 0, false, "[Recorder] Video save result: True"},
        {true, false, true, true, 1, 1, 0, false, "[Recorder] Video save result: True"},
        {true, false, true, false, 1, 0, 1, false, "[Recorder] Video save result: False"},
        {true, false, false, true, 0, 0, 1, true, "[Recorder] Has permission to save Video on device? - False"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.log);
        // A new rig for each row puts the counters back to zero and the dialog back to closed.
        RecorderRig rig;
        if (c.file) {
            ASSERT_TRUE(engine::Files::WriteText(game::utils::Pathes::GetPathToShareVideo(), "mp4"));
        }
        game::core::GameSessionData::isFirstSaveFileOnDevice = c.firstSave;
        rig.services.gallery->SetPermission(c.permission);
        rig.services.gallery->SetResult(c.galleryOk);
        rig.Save();
        EXPECT_EQ(static_cast<int>(rig.services.gallery->saves().size()), c.saves);
        EXPECT_EQ(rig.succeeded, c.success);
        EXPECT_EQ(rig.failed, c.failure);
        EXPECT_EQ(rig.settings->node()->activeSelf(), c.settingsShown);
        EXPECT_TRUE(rig.game.Logged(c.log));
        // Only row two starts with the first-save flag set, so it is the row that proves a save
        // clears it; in the other saving rows the flag was false already.
        if (c.saves) {
            const auto& save = rig.services.gallery->saves()[0];
            EXPECT_EQ(save.media, engine::GalleryMedia::Video);
            EXPECT_EQ(save.album, "VelmoDorsel");
            EXPECT_EQ(save.fileName, Recorder::VideoFileName());
            EXPECT_FALSE(game::core::GameSessionData::isFirstSaveFileOnDevice);
        }
    }
}

TEST(Recorder, VideoFileNameIsTheLocalTimeWithoutLeadingZeros) {
    testsupport::HeadlessGame game;
    // The clock reads 9:05:07 UTC and the offset adds 3600 seconds, giving 10:05:07 local time.
    // The hour shows that the offset is applied, and the 5 and 7 show that nothing is padded.
    game.clock().SetNow(1767225600 + 9 * 3600 + 5 * 60 + 7);  // 09:05:07 UTC
    game.clock().SetOffset(3600);
    EXPECT_EQ(Recorder::VideoFileName(), "10-5-7.mp4");
}
