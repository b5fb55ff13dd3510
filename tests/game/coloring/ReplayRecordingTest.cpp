// The share video of a replay, recorded the way the finish screen will: the recorder runs while
// the colouring replays, and the video shows what the screen showed.
#include <gtest/gtest.h>

#include "ColoringSceneFixture.h"
#include "Shots.h"
#include "VideoProbe.h"
#include "engine/backend/FrameBuffer.h"
#include "engine/platform/Files.h"
#include "engine/services/Services.h"
#include "game/coloring/FreeModePreservationData.h"
#include "game/coloring/GradientColor.h"
#include "game/coloring/Recorder.h"
#include "game/utils/Pathes.h"

namespace coloring_tests {

class ReplayRecordingTest : public ColoringSceneTest {};

TEST_F(ReplayRecordingTest, TheShareVideoShowsTheReplayAsTheScreenDid) {
    engine::Services::UseDesktop(true);
    ASSERT_TRUE(Open(SquaresSvg(FourSquares())));
    Recorder* recorder = nullptr;
    {
        engine::ConstructionScope scope;
        recorder = engine::Node::Create("Recorder")->AddComponent<Recorder>();
    }
    const Color32 colours[] = {{230, 60, 50, 255}, {40, 170, 90, 255}, {60, 90, 220, 255}, {250, 200, 40, 255}};
    FreeModePreservationData record(4);
    for (int i = 0; i < 4; ++i) record.PreserveTapOnFloodFill(GradientColor(colours[i]), i, Centre(FourSquares()[i]));
    bool done = false;
    recorder->StartRecording();
    meshes().ReproduceColoring(record, [&] { done = true; });
    ASSERT_TRUE(headless().RunUntil([&] { return done; }, 10));
    Run(0.5);
    const Color32 shown = engine::FrameBuffer::Screen().At(360, 640);
    recorder->StopRecording();

    const std::string path = game::utils::Pathes::GetPathToShareVideo();
    auto video = VideoProbe::Of(path);
    ASSERT_TRUE(video.opened);
    EXPECT_EQ(video.videoStreams, 1);
    EXPECT_EQ(video.width, 720);
    EXPECT_EQ(video.height, 1280);
    EXPECT_GT(video.packets, 15);
    ASSERT_EQ(video.centres.size(), static_cast<size_t>(video.packets));
    EXPECT_TRUE(Near(video.centres.back(), shown, 20)) << "last frame is the screen at the end";
    // Keep a copy to look at (ffprobe, a player).
    engine::Files::Copy(path, testsupport::ShotPath("replay_share_video.mp4"));
    engine::Services::Reset();
}

}  // namespace coloring_tests
