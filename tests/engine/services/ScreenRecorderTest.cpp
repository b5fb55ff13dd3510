#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "HeadlessGame.h"
#include "VideoProbe.h"
#include "engine/backend/FrameBuffer.h"
#include "engine/core/Screen.h"
#include "engine/platform/Files.h"
#include "engine/render/Image.h"
#include "engine/services/DesktopScreenRecorder.h"
#include "engine/services/Services.h"

using namespace engine;

namespace {

const Color32 kColours[] = {{220, 30, 40}, {30, 200, 60}, {40, 60, 210}, {240, 240, 240}};

// A recorder over a test frame the test repaints before each game frame.
struct Rig {
    testsupport::HeadlessGame game;
    Image frame;
    VideoSettings video;
    std::unique_ptr<DesktopScreenRecorder> recorder;

    explicit Rig(int w = 64, int h = 48, VideoSettings v = {}) : frame(w, h), video(std::move(v)) {
        recorder = std::make_unique<DesktopScreenRecorder>(video, 4, [this] { return &frame; });
    }
    // Runs `frames` game frames of dt seconds, frame i painted with colour i % 4.
    void Run(int frames, double dt) {
        for (int i = 0; i < frames; ++i) {
            frame.Fill(kColours[i % 4]);
            game.app().RunFrame(dt);
        }
    }
    std::string path() const { return Files::InData("share_video.mp4"); }
};

// Every file in the data folder, hidden temporary ones included.
std::vector<std::string> AllFiles() {
    std::vector<std::string> out;
    for (auto& e : std::filesystem::directory_iterator(Files::DataFolder()))
        if (e.is_regular_file()) out.push_back(e.path().filename().string());
    return out;
}

}  // namespace

TEST(ScreenRecorder, VideoSizeIsEvenAndFitsTheLargestSide) {
    struct Case {
        int w, h, maxSide, ew, eh;
    } cases[] = {
        {64, 48, 1280, 64, 48},      {65, 49, 1280, 64, 48},    {1080, 1920, 1280, 720, 1280},
        {1920, 1080, 1280, 1280, 720}, {1081, 1921, 0, 1080, 1920}, {1, 1, 1280, 2, 2},
    };
    for (auto& c : cases) {
        int w = 0, h = 0;
        VideoEncoder::OutputSize(c.w, c.h, c.maxSide, w, h);
        EXPECT_EQ(w, c.ew) << c.w << "x" << c.h;
        EXPECT_EQ(h, c.eh) << c.w << "x" << c.h;
    }
}

// A slow game repeats frames and a fast one skips them: one second of game is 31 video frames
// (0 s to 1 s inclusive at 30 a second) whatever the game's rate, each showing the game frame that
// was on screen at its time. Without x264 the MPEG-4 encoder does the same.
TEST(ScreenRecorder, PacesAnyGameRateToRealTime) {
    struct Case {
        double dt;
        const char* codec;
        const char* stream;
    } cases[] = {{1.0 / 20, "libx264", "h264"}, {1.0 / 60, "libx264", "h264"}, {1.0 / 120, "libx264", "h264"},
                 {1.0 / 60, "mpeg4", "mpeg4"}};
    for (auto& [dt, codec, stream] : cases) {
        SCOPED_TRACE(std::string(codec) + " at " + std::to_string(1 / dt) + " frames a second");
        VideoSettings v;
        v.codecs = {codec};
        Rig rig(65, 49, v);
        rig.recorder->Start("share_video");
        const int frames = static_cast<int>(std::lround(1.0 / dt)) + 1;
        rig.Run(frames, dt);
        rig.recorder->Stop();
        ASSERT_TRUE(Files::IsFile(rig.path()));
        auto p = VideoProbe::Of(rig.path());
        ASSERT_TRUE(p.opened);
        EXPECT_EQ(p.streams, 1);
        EXPECT_EQ(p.videoStreams, 1);
        EXPECT_EQ(p.width, 64);
        EXPECT_EQ(p.height, 48);
        EXPECT_EQ(p.codec, stream);
        EXPECT_NEAR(p.frameRate, 30, 0.01);
        EXPECT_EQ(p.packets, 31);
        EXPECT_EQ(rig.recorder->framesWritten(), 31);
        ASSERT_EQ(p.centres.size(), 31u);
        for (int n = 0; n < 31; ++n) {
            // The first game frame that ended at or after n / 30 s.
            const int shown = static_cast<int>(std::ceil(n / 30.0 / dt - 1e-6));
            EXPECT_TRUE(Near(p.centres[n], kColours[shown % 4])) << "video frame " << n;
        }
    }
}

TEST(ScreenRecorder, PausedTimeIsCutOut) {
    FramePacer pacer(30);
    EXPECT_EQ(pacer.Due(10.0), 1);
    EXPECT_EQ(pacer.Due(10.5), 15);
    pacer.Pause(10.5);
    EXPECT_EQ(pacer.Due(11.0), 0);
    pacer.Resume(12.5);
    EXPECT_EQ(pacer.Due(12.5), 0);
    EXPECT_EQ(pacer.Due(13.0), 15);
    EXPECT_EQ(pacer.emitted(), 31);
}

TEST(ScreenRecorder, StartsOnceStopsHarmlesslyAndReplacesTheVideoOnlyWhenComplete) {
    Rig rig;
    rig.recorder->Stop();  // idle
    EXPECT_FALSE(Files::Exists(rig.path()));
    rig.recorder->Start("share_video");
    rig.recorder->Start("other");
    EXPECT_TRUE(rig.recorder->isRecording());
    EXPECT_EQ(rig.recorder->OutputPath(), rig.path());
    rig.Run(10, 1.0 / 60);
    rig.recorder->Stop();
    rig.recorder->Stop();
    EXPECT_FALSE(rig.recorder->isRecording());
    EXPECT_EQ(VideoProbe::Of(rig.path()).packets, 5);
    EXPECT_FALSE(Files::Exists(Files::InData("other.mp4")));

    // A second recording replaces the first once it is finished.
    rig.recorder->Start("share_video");
    rig.Run(31, 1.0 / 60);
    EXPECT_EQ(VideoProbe::Of(rig.path()).packets, 5) << "the old video stays while recording";
    rig.recorder->Stop();
    EXPECT_EQ(VideoProbe::Of(rig.path()).packets, 16);
    for (auto& f : AllFiles()) EXPECT_EQ(f.find("velmotmp"), std::string::npos) << "left behind: " << f;
}

TEST(ScreenRecorder, DisposeWhileRecordingLeavesNoFile) {
    Rig rig;
    rig.recorder->Start("share_video");
    rig.Run(20, 1.0 / 60);
    rig.recorder->Dispose();
    EXPECT_FALSE(rig.recorder->isRecording());
    EXPECT_FALSE(Files::Exists(rig.path()));
    for (auto& f : AllFiles()) EXPECT_EQ(f.find("share_video"), std::string::npos) << f;
    rig.Run(5, 1.0 / 60);  // the frame hook is gone
    rig.recorder->Stop();
    EXPECT_FALSE(Files::Exists(rig.path()));

    // Dropped with the recorder itself, too.
    rig.recorder->Start("share_video");
    rig.Run(5, 1.0 / 60);
    rig.recorder.reset();
    EXPECT_FALSE(Files::Exists(rig.path()));
}

TEST(ScreenRecorder, AFailingEncoderKeepsThePreviousVideo) {
    struct Case {
        const char* what;
        std::vector<std::string> codecs;
        int frames;
    } cases[] = {
        {"no encoder", {"no-such-encoder"}, 10},
        {"no frame", {"libx264", "mpeg4"}, 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        VideoSettings v;
        v.codecs = c.codecs;
        Rig rig(64, 48, v);
        ASSERT_TRUE(Files::WriteText(rig.path(), "previous video"));
        rig.recorder->Start("share_video");
        rig.Run(c.frames, 1.0 / 60);
        rig.recorder->Stop();
        EXPECT_EQ(Files::ReadText(rig.path()).value_or(""), "previous video");
        EXPECT_TRUE(rig.game.Logged("[Screen Recorder] Video not recorded"));
        for (auto& f : AllFiles()) EXPECT_EQ(f.find("velmotmp"), std::string::npos) << "left behind: " << f;
    }
}

// The desktop service records what the player sees: the frame the renderer composited, headless too.
TEST(ScreenRecorder, DesktopServiceRecordsTheCompositedFrame) {
    testsupport::HeadlessGame game(true);
    const int w = Screen::Width(), h = Screen::Height();
    Screen::SetSize(90, 160);
    Services::UseDesktop(true);
    game.app().AddHook(FrameSlot::Render, [] { FrameBuffer::Screen().Fill(Color32(30, 200, 60)); });
    Services::Recorder().Start("share_video");
    game.RunFrames(30);
    Services::Recorder().Stop();
    auto p = VideoProbe::Of(Files::InData("share_video.mp4"));
    EXPECT_EQ(p.width, 90);
    EXPECT_EQ(p.height, 160);
    EXPECT_EQ(p.packets, 15);
    ASSERT_FALSE(p.centres.empty());
    EXPECT_TRUE(Near(p.centres.back(), Color32(30, 200, 60)));
    Services::Reset();
    Screen::SetSize(w, h);
}
