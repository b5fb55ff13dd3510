/*
 * Runs a picture's saved-stroke textures through real PNG files in a headless game's data folder:
 * batched loads, loads overtaken by newer ones, clean-up of files the model does not name, delete
 * retries and saving. The fixture keeps one texture name per layer and gives the manager that list
 * through a hook, while recording painters keep whatever they are handed. Reads take real time
 * away from the test's own steps, so a test starts an operation, runs frames until a flag or
 * counter changes, and then checks the painters, counters, signals and log lines.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "HeadlessGame.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Tasks.h"
#include "engine/platform/Files.h"
#include "engine/render/Png.h"
#include "game/coloring/PaintTexturesManager.h"
#include "game/core/GameSessionData.h"
#include "game/model/Item.h"
#include "game/scenes/GameProcessState.h"

namespace {

using engine::Color32;
using game::coloring::PaintTexturesManager;
using game::coloring::PaintTextureTarget;

// A layer's painter that remembers what it was shown.
class ShownTextures : public PaintTextureTarget {
public:
    explicit ShownTextures(int layer) : layer_(layer) {}
    int layerId() const override { return layer_; }
    void SetLoadedTexture(std::shared_ptr<engine::Texture> texture) override {
        shown.push_back(std::move(texture));
    }
    // The colour of the last texture shown, or transparent when none was.
    Color32 Showing() const { return shown.empty() ? Color32(0, 0, 0, 0) : shown.back()->image().At(0, 0); }

    // One entry per delivery in order of arrival: the size tells how often the layer was served,
    // the last entry what it ends up showing.
    std::vector<std::shared_ptr<engine::Texture>> shown;

private:
    int layer_;
};

// Red tells the layer and green the variant, so a texture on the wrong layer or an outdated one on
// the right layer is caught by colour alone. Layer 1 with variant 3 gives (11, 120, 200, 255).
// Variants stay distinct without wrapping up to 6 (green 240); 7 would wrap to 24.
Color32 LayerColor(int layer, int variant = 0) {
    return Color32(static_cast<uint8_t>(10 + layer), static_cast<uint8_t>(variant * 40), 200, 255);
}

class PaintTexturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        game::scenes::GameProcessState::Reset();
        // The item name picks the folder under Paint that the manager works on, so it must match
        // the "pic" the tests pass to PaintFile.
        game::core::GameSessionData::Item = std::make_shared<game::model::Item>("pic");
        manager = engine::Node::Create("paint")->AddComponent<PaintTexturesManager>();
        // Yields the list as it stands at each call, so a test can change textures between
        // operations without wiring the manager again.
        manager->preservationTextures = [this] { return textures; };
        manager->onPreservationTexturesLoaded = [this] { ++loadedSignals; };
        manager->onNotPreservationTexturesDeleted = [this] { ++deletedSignals; };
    }
    void TearDown() override {
        engine::Tasks::WaitIdle();  // read hooks use the test's state
        game::scenes::GameProcessState::Reset();
    }

    // Meant for one call per test: textures is reset to n entries but targets is appended to, so a
    // second call would leave the two lists with different lengths.
    void MakeLayers(int n) {
        textures.assign(static_cast<size_t>(n), "");
        for (int i = 0; i < n; ++i)
            targets.push_back(
                engine::Node::Create("layer" + std::to_string(i))->AddComponent<ShownTextures>(i));
    }
    std::vector<engine::Ref<PaintTextureTarget>> Refs() const {
        return std::vector<engine::Ref<PaintTextureTarget>>(targets.begin(), targets.end());
    }
    // Mirrors the manager's layout of picture, then layer, then name: PaintFile("pic", 1, "b1")
    // ends in /Paint/pic/1/b1.png. The log checks compare against this string too, so a change of
    // layout has to be made here as well.
    std::string PaintFile(const std::string& pic, int layer, const std::string& name) const {
        return game.dataDir() + "/Paint/" + pic + "/" + std::to_string(layer) + "/" + name + ".png";
    }
    // Writes a 2 by 2 RGBA image, 16 bytes of pixels, in a single colour, so the one pixel that
    // Showing reads stands for the whole image. A failed ASSERT here leaves only this helper; the
    // calling test goes on.
    void WritePng(const std::string& path, Color32 c) {
        std::vector<uint8_t> px;
        for (int i = 0; i < 4; ++i) px.insert(px.end(), {c.r, c.g, c.b, c.a});
        auto bytes = engine::Png::Encode(2, 2, 4, px);
        ASSERT_TRUE(engine::Files::WriteBytes(path, bytes));
    }
    // Frames until the condition holds; file reads take real time, so the limit is real seconds.
    bool Run(const std::function<bool()>& until) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The condition is tested before the first frame, so one that already holds costs no
        // frame. A timeout returns false instead of failing, which is why callers wrap the call in
        // ASSERT_TRUE.
        while (!until()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            game.RunFrames(1);
            // Gives the reads real time to progress; frames alone advance the game faster than the
            // disk answers.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    testsupport::HeadlessGame game;
    PaintTexturesManager* manager = nullptr;
    std::vector<ShownTextures*> targets;
    std::vector<std::string> textures;
    int loadedSignals = 0, deletedSignals = 0;
    // What the read hooks saw.
    std::mutex m;
    // Entry k holds how many reads were over when the k-th recorded read began. Reads overlap, so
    // m guards the list.
    std::vector<int> finishedAtStart;
    // Atomic because overlapping read hooks change them while the test's thread looks at them.
    std::atomic<int> running{0}, mostRunning{0}, finished{0}, reads{0};
};

TEST_F(PaintTexturesTest, TwentyFiveTexturesLoadInBatchesOfTen) {
    MakeLayers(25);
    for (int i = 0; i < 25; ++i) {
        textures[i] = "t" + std::to_string(i);
        WritePng(PaintFile("pic", i, textures[i]), LayerColor(i));
    }
    // Each read records how many reads had finished when it began and how many ran at once.
    PaintTexturesManager::SetReadHook([&](const std::string&) {
        const int now = ++running;
        // Raises the maximum without a lock. A failed exchange reloads seen with the current
        // value, so with now = 4 and a stored 3 it stores 4, but if another read puts in 5 first,
        // seen becomes 5 and the loop ends.
        for (int seen = mostRunning; now > seen && !mostRunning.compare_exchange_weak(seen, now);) {
        }
        {
            std::lock_guard lock(m);
            finishedAtStart.push_back(finished);
        }
        // Stretches each read so that those of one batch overlap; without it quick reads could
        // finish one by one and a batch that is too wide would go unnoticed.
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
        --running;
        ++finished;
    });
    manager->LoadPreservationTexturesOnInitColoring(Refs());
    ASSERT_TRUE(Run([&] { return manager->preservationTexturesLoaded(); }));

    // An upper bound only, since the scheduler may run fewer than ten at once.
    EXPECT_LE(mostRunning.load(), 10);
    // One entry per texture. The bound below uses integer division: k = 9 needs 0 finished reads,
    // k = 10 needs 10 and k = 24 needs 20.
    ASSERT_EQ(finishedAtStart.size(), 25u);
    // The 11th read waits for the first ten, the 21st for the first twenty.
    for (size_t k = 0; k < finishedAtStart.size(); ++k)
        EXPECT_GE(finishedAtStart[k], static_cast<int>(k / 10) * 10) << k;
    EXPECT_EQ(manager->loaded, 25);
    for (int i = 0; i < 25; ++i) {
        ASSERT_EQ(targets[i]->shown.size(), 1u) << i;
        EXPECT_EQ(targets[i]->Showing(), LayerColor(i)) << i;
    }
    // The signal belongs to the whole load, not to a batch or a texture.
    EXPECT_EQ(loadedSignals, 1);
    EXPECT_TRUE(game.Logged("Loading paintable saved textures was finished. Loaded = 25"));
}

TEST_F(PaintTexturesTest, BrokenOrMissingFilesDoNotStopTheOthers) {
    MakeLayers(4);
    // The two failures sit between good layers, so layer 3 being shown proves that the load went
    // on past both of them.
    textures = {"good0", "corrupt", "missing", "good3"};
    WritePng(PaintFile("pic", 0, "good0"), LayerColor(0));
    ASSERT_TRUE(engine::Files::WriteText(PaintFile("pic", 1, "corrupt"), "\x89PNG but not really"));
    WritePng(PaintFile("pic", 3, "good3"), LayerColor(3));
    manager->LoadPreservationTexturesOnInitColoring(Refs());
    ASSERT_TRUE(Run([&] { return manager->preservationTexturesLoaded(); }));
    EXPECT_EQ(manager->loaded, 2);
    EXPECT_EQ(targets[0]->Showing(), LayerColor(0));
    EXPECT_TRUE(targets[1]->shown.empty());
    EXPECT_TRUE(targets[2]->shown.empty());
    EXPECT_EQ(targets[3]->Showing(), LayerColor(3));
    // A file that exists but does not decode is logged differently from one that is not there.
    EXPECT_TRUE(game.Logged("Not loading texture for path: " + PaintFile("pic", 1, "corrupt")));
    EXPECT_TRUE(game.Logged("Error loading texture: " + PaintFile("pic", 2, "missing")));
    EXPECT_EQ(loadedSignals, 1);

    // Nothing named: nothing loaded, the flag still comes.
    textures.assign(4, "");
    // Back to zero so that the signal counted below can only come from the second load.
    loadedSignals = 0;
    manager->LoadPreservationTexturesOnInitColoring(Refs());
    ASSERT_TRUE(Run([&] { return manager->preservationTexturesLoaded(); }));
    EXPECT_EQ(manager->loaded, 0);
    EXPECT_EQ(loadedSignals, 1);
    EXPECT_TRUE(game.Logged("Loading paintable saved textures was finished. Loaded = 0"));

    // A reload with a layer count that does not match loads nothing and says why.
    textures = {"good0"};
    // Takes no painters and uses the four handed over earlier, against a single name now. The
    // message speaks of null but covers this mismatch of counts too.
    manager->ReloadPreservationTextures();
    EXPECT_TRUE(game.Logged("LoadPreservationTextures Error: _paintManagers == null"));
}

TEST_F(PaintTexturesTest, ALoadOvertakenByANewerOperationOnItsLayerIsDropped) {
    MakeLayers(2);
    // Hands the painters to the manager, since LoadPaintTextureInLayer is given just a layer
    // number. Waiting for the flag keeps this load apart from those below.
    manager->LoadPreservationTexturesOnInitColoring(Refs());
    ASSERT_TRUE(Run([&] { return manager->preservationTexturesLoaded(); }));
    WritePng(PaintFile("pic", 0, "old"), LayerColor(0, 1));
    WritePng(PaintFile("pic", 0, "new"), LayerColor(0, 2));
    WritePng(PaintFile("pic", 1, "slow"), LayerColor(1, 1));
    PaintTexturesManager::SetReadHook([&](const std::string& path) {
        if (path.find("new") == std::string::npos)
            std::this_thread::sleep_for(std::chrono::milliseconds(150));  // the older loads finish last
        ++reads;
    });
    // Undo then undo again on layer 0: the slower first load must not win.
    manager->LoadPaintTextureInLayer(0, "old");
    manager->LoadPaintTextureInLayer(0, "new");
    // Layer 1: a load, then the layer is released (a fill's dispose takes a ticket).
    manager->LoadPaintTextureInLayer(1, "slow");
    targets[1]->TakeTextureTicket();
    ASSERT_TRUE(Run([&] { return reads == 3; }));
    // The counter rises inside the hook, before a texture can reach its painter. The extra frames
    // give an outdated result the chance to show up, so the checks below do not pass merely by
    // looking too early.
    game.RunFrames(3);
    // Exactly one delivery: the older texture was not shown even for a moment.
    ASSERT_EQ(targets[0]->shown.size(), 1u);
    EXPECT_EQ(targets[0]->Showing(), LayerColor(0, 2));
    EXPECT_TRUE(targets[1]->shown.empty());

    // Unknown layer: logged, nothing started.
    manager->LoadPaintTextureInLayer(5, "new");
    EXPECT_TRUE(game.Logged("Error loading texture: layer 5"));
}

TEST_F(PaintTexturesTest, LeavingKeepsOnlyTheFilesTheModelNames) {
    MakeLayers(3);
    textures = {"a3", "b1", ""};
    for (const char* n : {"a1", "a2", "a3"}) WritePng(PaintFile("pic", 0, n), LayerColor(0));
    WritePng(PaintFile("pic", 1, "b1"), LayerColor(1));
    WritePng(PaintFile("pic", 2, "c1"), LayerColor(2));
    for (int i = 0; i < 12; ++i) WritePng(PaintFile("pic", 2, "old" + std::to_string(i)), LayerColor(2));
    ASSERT_TRUE(engine::Files::WriteText(game.dataDir() + "/Paint/pic/0/notes.txt", "kept"));
    WritePng(PaintFile("other", 0, "a1"), LayerColor(0));  // another picture's stroke

    manager->DeleteNotPreservationPaintTextures();
    ASSERT_TRUE(Run([&] { return manager->notPreservationTexturesDeleted(); }));
    EXPECT_EQ(engine::Files::List(game.dataDir() + "/Paint/pic", true),
              (std::vector<std::string>{game.dataDir() + "/Paint/pic/0/a3.png",
                                        game.dataDir() + "/Paint/pic/0/notes.txt",
                                        game.dataDir() + "/Paint/pic/1/b1.png"}));
    EXPECT_TRUE(engine::Files::Exists(PaintFile("other", 0, "a1")));
    // Three files on layer 0, one on layer 1 and 1 + 12 on layer 2 make the 17 found; a3 and b1
    // stay, which leaves 15. The text file is neither counted nor deleted.
    EXPECT_EQ(manager->deleted, 15);
    EXPECT_EQ(deletedSignals, 1);
    EXPECT_TRUE(game.Logged("Found 17 png textures."));
    EXPECT_TRUE(game.Logged("Batch PNG cleanup complete. Deleted = 15"));

    // A picture without a paint folder: done at once, the flag still comes.
    game::core::GameSessionData::Item = std::make_shared<game::model::Item>("never_painted");
    manager->DeleteNotPreservationPaintTextures();
    ASSERT_TRUE(Run([&] { return manager->notPreservationTexturesDeleted(); }));
    // The signals add up over both clean-ups, while deleted starts again from zero for each.
    EXPECT_EQ(deletedSignals, 2);
    EXPECT_EQ(manager->deleted, 0);
}

TEST_F(PaintTexturesTest, SingleDeletesRetryHalfASecondApart) {
    MakeLayers(1);
    WritePng(PaintFile("pic", 0, "gone"), LayerColor(0));
    manager->DeleteSinglePaintTexture(0, "gone");
    // No frame has run since the call, so the first attempt happens within it.
    EXPECT_FALSE(engine::Files::Exists(PaintFile("pic", 0, "gone")));
    EXPECT_TRUE(game.Logged("Texture deleted: " + PaintFile("pic", 0, "gone")));
    manager->DeleteSinglePaintTexture(0, "never");
    EXPECT_TRUE(game.Logged("Texture not found: " + PaintFile("pic", 0, "never")));

    // A folder where the file should be cannot be deleted as a file.
    ASSERT_TRUE(engine::Files::CreateFolder(PaintFile("pic", 0, "stuck")));
    manager->DeleteSinglePaintTexture(0, "stuck");
    EXPECT_EQ(game.LoggedCount("Could not delete texture (maybe locked)"), 1u);
    // Attempts fall at 0, 0.5, 1.0 and 1.5 seconds of game time, so 1.9 seconds gives four. The
    // 0.2 seconds run further down pass the 2.0 mark, where the fifth and last attempt fails and
    // the final error is logged.
    game.RunFrames(static_cast<int>(1.9 / testsupport::HeadlessGame::kFrame));
    EXPECT_EQ(game.LoggedCount("Could not delete texture (maybe locked)"), 4u);
    EXPECT_FALSE(game.Logged("Failed to delete texture after"));
    game.RunFrames(static_cast<int>(0.2 / testsupport::HeadlessGame::kFrame));
    EXPECT_EQ(game.LoggedCount("Could not delete texture (maybe locked)"), 5u);
    EXPECT_TRUE(game.Logged("Failed to delete texture after 5 attempts: " + PaintFile("pic", 0, "stuck")));
}

TEST_F(PaintTexturesTest, SavedStrokesReadBack) {
    MakeLayers(2);
    manager->LoadPreservationTexturesOnInitColoring(Refs());
    // The sides differ, so the width check after reading back would notice swapped dimensions.
    engine::Texture stroke(3, 2, LayerColor(1, 3));
    ASSERT_TRUE(manager->SavePaintTexture(stroke, "pic", 1, "1700000000123"));
    EXPECT_TRUE(game.Logged("Texture saved: " + PaintFile("pic", 1, "1700000000123")));
    manager->LoadPaintTextureInLayer(1, "1700000000123");
    ASSERT_TRUE(Run([&] { return !targets[1]->shown.empty(); }));
    EXPECT_EQ(targets[1]->shown[0]->width(), 3);
    EXPECT_EQ(targets[1]->Showing(), LayerColor(1, 3));

    // A picture name that climbs out of the Paint folder is refused: the call returns false and
    // logs an error.
    EXPECT_FALSE(manager->SavePaintTexture(stroke, "../elsewhere", 1, "x"));
    EXPECT_TRUE(game.Logged("Error save texture: "));
}

}  // namespace
