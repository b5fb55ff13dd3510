// The preview queue and a cell's preview: newest request first, one start a frame, results decoded
// off the main thread; a missing or broken preview ends in the error picture, once.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "HeadlessGame.h"
#include "engine/core/Node.h"
#include "engine/core/Tasks.h"
#include "engine/platform/Files.h"
#include "engine/render/Png.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "game/menu/ImageCellModel.h"
#include "game/menu/LocalImageDownloader.h"
#include "game/menu/RemoteImageBehaviour.h"
#include "game/utils/Pathes.h"

using game::menu::LocalImageDownloader;
using game::menu::RemoteImageBehaviour;

namespace {

class PreviewQueue : public ::testing::Test {
protected:
    // Declared as a member, so the whole headless game is built anew for each test and no queued
    // request or texture carries over.
    testsupport::HeadlessGame game;

    // Writes a square RGBA picture with every byte set to 200; size 8 gives 8 * 8 * 4 = 256 bytes.
    // The folder is made first because the target may lie in a folder that does not exist yet. A
    // failed write is reported with EXPECT, since ASSERT cannot be used in a function that returns
    // a value.
    std::string WritePng(const std::string& path, int size) {
        engine::Files::CreateFolder(std::filesystem::path(path).parent_path().string());
        std::vector<uint8_t> px(size_t(size * size * 4), 200);
        auto bytes = engine::Png::Encode(size, size, 4, px);
        EXPECT_TRUE(engine::Files::WriteBytes(path, bytes));
        return path;
    }
    // One frame, then every worker decode of it is done so its result lands by the next frame.
    void Frame() {
        game.RunFrames(1);
        engine::Tasks::WaitIdle();
    }
};

}  // namespace

// All three requests are queued before any frame runs, so the order of starting depends on the
// queue alone and not on when each was added.
TEST_F(PreviewQueue, TheNewestRequestStartsFirstOneAFrame) {
    auto* queue = LocalImageDownloader::Instance();
    std::vector<std::string> done;
    for (const char* name : {"a", "b", "c"}) {
        LocalImageDownloader::Request r;
        r.picName = name;
        r.url = "file://" + WritePng(game.dataDir() + "/" + name + ".png", 8);
        // The name is captured by value; it points at a string literal, so it stays valid when the
        // callback runs long after this loop pass has ended.
        r.onDone = [&done, name](const LocalImageDownloader::Result& res) {
            EXPECT_EQ(res.texture->width(), 8);
            done.push_back(name);
        };
        queue->Enqueue(std::move(r));
    }
    Frame();
    // Three were queued and "c" has just been taken, which leaves "b" and "a".
    EXPECT_EQ(queue->queuedCount(), 2u) << "one start a frame";
    // Two more frames start "b" and "a", and a result lands a frame after its decode; the rest is
    // slack.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(done, (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(queue->executingCount(), 0u);
}

TEST_F(PreviewQueue, AMissingOrBrokenPreviewShowsTheErrorPictureOnce) {
    auto broken = game::utils::Pathes::GetPathToPreviewFreeMode(7, "broken");
    // The path is optional and is dereferenced on the next line, so the test has to stop here when
    // there is none.
    ASSERT_TRUE(broken);
    ASSERT_TRUE(engine::Files::CreateFolder(std::filesystem::path(*broken).parent_path().string()));
    // The file exists but cannot be decoded, which makes the first case fail in decoding, while
    // the second fails because there is no picture to find.
    ASSERT_TRUE(engine::Files::WriteText(*broken, "not a png"));
    struct Case {
        const char* what;
        int collection;
        const char* name;
        const char* url;
    } cases[] = {{"broken saved preview", 7, "broken", "Previews/7/broken.png"},
                 {"no such content preview", 9, "nothing", "Previews/9/nothing.png"},
                 {"a real content preview", 1, "1_color", "Previews/1/1_color.png"}};
    // One texture object serves all the cases, so comparing pointers below tells whether the cell
    // shows this very picture.
    auto errorTexture = std::make_shared<engine::Texture>(2, 2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* node = engine::Node::Create("Preview");
        auto* raw = node->AddComponent<engine::ui::RawImage>();
        auto* overlay = engine::Node::Create("Overlay", node)->AddComponent<engine::ui::Image>();
        auto* b = node->AddComponent<RemoteImageBehaviour>();
        b->rawImage = raw;
        b->overlayImage = overlay;
        b->errorTexture = errorTexture;
        game::menu::ImageCellModel m;
        m.categoryId = c.collection;
        m.picName = c.name;
        m.picUrl = c.url;
        int completions = 0, failures = 0;
        b->Load(m, [&](bool, bool ok) {
            ++completions;
            failures += ok ? 0 : 1;
        });
        // Far more frames than one load needs, so that a second completion or a late retry would
        // show up in the counters.
        for (int i = 0; i < 20; ++i) Frame();
        const bool real = std::string(c.name) == "1_color";
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(failures, real ? 0 : 1);
        EXPECT_EQ(b->showsError(), !real);
        EXPECT_EQ(raw->texture() == errorTexture, !real);
        EXPECT_EQ(overlay->raycastTarget(), !real) << "only a loaded preview takes taps";
        // The node goes away inside the loop pass, while the counters that its callbacks hold by
        // reference are still alive.
        engine::Node::Destroy(node);
        game.RunFrames(1);
    }
}

TEST_F(PreviewQueue, ARebindBeforeTheResultCancelsTheEarlierLoad) {
    // A saved 4 x 4 preview for the first picture gives it a width that can be told apart from the
    // second one's at the end.
    auto first = WritePng(*game::utils::Pathes::GetPathToPreviewFreeMode(1, "1_color"), 4);
    (void)first;
    auto* node = engine::Node::Create("Preview");
    auto* raw = node->AddComponent<engine::ui::RawImage>();
    auto* b = node->AddComponent<RemoteImageBehaviour>();
    b->rawImage = raw;
    game::menu::ImageCellModel a, next;
    a.categoryId = 1;
    a.picName = "1_color";
    next.categoryId = 1;
    next.picName = "2_color";
    next.picUrl = "Previews/1/2_color.png";
    int canceled = 0, completed = 0;
    b->Load(a, [&](bool, bool) { ++completed; }, [&] { ++canceled; });
    // Each outcome adds a different amount: 1 for the first load, 10 for a good second load, 100
    // for a failed one. A sum of exactly 10 therefore means that the first never completed and the
    // second succeeded once.
    b->Load(next, [&](bool, bool ok) { completed += ok ? 10 : 100; }, [&] { ++canceled; });
    for (int i = 0; i < 20; ++i) Frame();
    // Both loads share this counter; together with the sum below, the one cancel must belong to
    // the first load.
    EXPECT_EQ(canceled, 1);
    EXPECT_EQ(completed, 10);
    ASSERT_TRUE(raw->texture());
    EXPECT_GT(raw->texture()->width(), 4) << "the second picture's preview, not the first's";
}
