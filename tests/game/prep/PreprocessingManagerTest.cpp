/*
 * Drives the preparation tool over a small four-region SVG, with real numbers and palette files in
 * a temporary directory. A tool first reads or creates its files in InitNumbersData, then Init
 * places the labels, and after that SaveNumbers is able to write them. The tests build a second
 * tool on the same two paths to see what the first one left on disk, so the files are the state
 * the tools share. Palette edits are checked twice, on bare palette data and through the tool,
 * where the file and the model must change together. The last test attaches front meshes and
 * labels and follows the highlight.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"
#include "engine/platform/Files.h"
#include "engine/vector/SvgImporter.h"
#include "game/geometry/ColoringConsts.h"
#include "game/prep/ByNumbersFrontMeshesManager.h"
#include "game/prep/ChangePaletteColorManager.h"
#include "game/prep/NumbersManager.h"
#include "game/prep/NumbersFiles.h"
#include "game/prep/NumbersSwapManager.h"
#include "game/prep/PreprocessingManager.h"

namespace {

using engine::Files;
using game::prep::ByNumbersPaletteColors;
using game::prep::NumbersData;
using game::prep::NumbersFiles;
using game::prep::PreprocessingManager;
using game::prep::PrepResult;

// Four regions in three colours; the last red square is a second layer of the first colour.
const char* kPicture =
    "<svg xmlns='http://www.w3.org/2000/svg' width='400' height='200' viewBox='0 0 400 200'>"
    "<rect fill='#e04040' x='0' y='0' width='200' height='100'/>"
    "<rect fill='#40a0e0' x='200' y='0' width='200' height='100'/>"
    "<path fill='#50c050' d='M0 100 H200 V200 H0 Z M50 130 V170 H150 V130 Z'/>"
    "<rect fill='#e04040' x='200' y='100' width='200' height='100'/>"
    "</svg>";

// The import check is an EXPECT because gtest's fatal ASSERT macros need a function returning
// void. After a failed import the test is marked as failed but still runs on whatever p holds.
engine::VectorPicture Picture() {
    engine::VectorPicture p;
    engine::SvgImporter importer;
    EXPECT_TRUE(importer.Import(kPicture, p)) << importer.Error();
    return p;
}

class PreprocessingManagerTest : public ::testing::Test {
protected:
    // The directory carries the name of the running test, so two tests do not read each other's
    // files. It is emptied first because labels left by an interrupted run would be loaded as
    // stored data. It is not created here: the first write below it has to do that.
    void SetUp() override {
        dir_ = ::testing::TempDir() + "prep_" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(dir_);
        numbers_ = dir_ + "/pic.numbers.json";
        palette_ = dir_ + "/pic.palette.json";
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    // Each call imports the picture again and keeps nothing from an earlier tool, so a second tool
    // can learn of the first one's work through the two files alone.
    PreprocessingManager Tool() { return PreprocessingManager(Picture(), "pic", numbers_, palette_); }
    // A missing file reads as a marker text, so a comparison fails with a readable message and
    // does not touch an empty optional.
    std::string Text(const std::string& path) { return Files::ReadText(path).value_or("<missing>"); }

    std::string dir_, numbers_, palette_;
};

TEST_F(PreprocessingManagerTest, NumbersFileRoundTripsWithoutDrift) {
    auto tool = Tool();
    ASSERT_EQ(tool.InitNumbersData(), PrepResult::Ok);
    // The palette file is written at once, first-seen order, none black.
    EXPECT_EQ(Text(palette_), R"({"colors":[{"id":0,"isBlack":false},{"id":1,"isBlack":false},{"id":2,"isBlack":false}]})");
    // InitNumbersData alone is not enough to save. A save at this stage would have no placed
    // labels to write, and the next check shows that it leaves no file behind.
    EXPECT_FALSE(tool.SaveNumbers()) << "nothing is saved before Init";
    EXPECT_FALSE(Files::Exists(numbers_));
    tool.Init();
    ASSERT_TRUE(tool.SaveNumbers());
    const std::string first = Text(numbers_);
    NumbersData data;
    std::string error;
    ASSERT_EQ(NumbersFiles::ReadNumbers(numbers_, data, error), game::prep::ReadStatus::Ok) << error;
    ASSERT_EQ(data.data.size(), 4u);
    // A freshly placed label is well above the tiny sizes that the next test writes into the file
    // by hand.
    for (const auto& label : data.data) EXPECT_GT(label.scale, 0.1f);
    // Searching backwards from position 0 can match at index 0 or not at all, so this tests for a
    // prefix and pins the order of the keys in the file.
    EXPECT_EQ(first.rfind(R"({"data":[{"position":{"x":)", 0), 0u) << first;

    auto again = Tool();
    ASSERT_EQ(again.InitNumbersData(), PrepResult::Ok);
    again.Init();
    ASSERT_TRUE(again.SaveNumbers());
    // The second tool starts from the stored labels. Comparing the text byte for byte shows any
    // rounding in a read and write cycle, which would otherwise move the labels a little with each
    // save.
    EXPECT_EQ(Text(numbers_), first);
}

TEST_F(PreprocessingManagerTest, TinyStoredLabelsArePlacedAnewAndStrayOnesDropped) {
    {
        // The inner scope ends this tool before the file is edited by hand, so the tool built
        // further down is the sole one at work on the edited data.
        auto tool = Tool();
        ASSERT_EQ(tool.InitNumbersData(), PrepResult::Ok);
        tool.Init();
        ASSERT_TRUE(tool.SaveNumbers());
    }
    NumbersData data;
    std::string error;
    ASSERT_EQ(NumbersFiles::ReadNumbers(numbers_, data, error), game::prep::ReadStatus::Ok);
    const NumbersData placed = data;
    // The two edited scales lie on either side of the limit for placing anew: 0.00005 is replaced,
    // while 0.003 is small but stays as stored.
    data.data[1].scale = 0.00005f;   // placed anew
    data.data[2].scale = 0.003f;     // kept, only logged
    data.data.push_back({{50, 50}, 0.4f});  // over no layer
    ASSERT_TRUE(NumbersFiles::WriteNumbers(numbers_, data));

    auto tool = Tool();
    ASSERT_EQ(tool.InitNumbersData(), PrepResult::Ok);
    tool.Init();
    const auto& now = tool.numbersData().data;
    // Five labels went into the file and four come back, one for each layer, because the label
    // over no layer is dropped on loading.
    ASSERT_EQ(now.size(), 4u);
    // The new label gets the same scale as the first placement did, so placing depends on the
    // shape of the layer and not on the stored value.
    EXPECT_FLOAT_EQ(now[1].scale, placed.data[1].scale);
    EXPECT_FLOAT_EQ(now[2].scale, 0.003f);
    EXPECT_FLOAT_EQ(now[0].scale, placed.data[0].scale);
}

TEST_F(PreprocessingManagerTest, FilesThatDoNotParseAreNeverWrittenOver) {
    // Each pass breaks one of the two files and leaves the other absent, so either one alone must
    // be enough to stop the tool. The text is compared afterwards because a damaged file may still
    // hold work that a person can repair.
    for (const std::string* broken : {&numbers_, &palette_}) {
        std::filesystem::remove_all(dir_);
        ASSERT_TRUE(Files::WriteText(*broken, "{\"data\": [oops"));
        auto tool = Tool();
        EXPECT_EQ(tool.InitNumbersData(), PrepResult::InvalidInput) << *broken;
        EXPECT_FALSE(tool.initialised());
        EXPECT_FALSE(tool.SaveNumbers());
        EXPECT_EQ(Text(*broken), "{\"data\": [oops");
    }
    // A palette file that parses but names the wrong colours is used in first-seen order.
    std::filesystem::remove_all(dir_);
    // One entry for a picture of three colours: the file is valid JSON, but its length does not
    // fit. Unlike broken JSON this does not stop the tool.
    ASSERT_TRUE(Files::WriteText(palette_, R"({"colors":[{"id":0,"isBlack":false}]})"));
    auto tool = Tool();
    ASSERT_EQ(tool.InitNumbersData(), PrepResult::Ok);
    tool.Init();
    EXPECT_EQ(tool.Data()->GetUniqueColors().size(), 3u);
    bool refused = false;
    // The return value and the flag answer different questions: Ok says that the call itself went
    // through, refused says that the edit was turned down. Moving an entry onto itself is accepted
    // on a fitting palette, as the case 2 to 2 in the next test shows, so the length is the reason
    // here.
    EXPECT_EQ(tool.SwapColors(1, 1, refused), PrepResult::Ok);
    EXPECT_TRUE(refused) << "a move on a palette of the wrong length is refused";
}

TEST_F(PreprocessingManagerTest, PaletteMoveAndBlackEditTheFileOrRefuse) {
    // Entries a..d are ids 0..3.
    const struct {
        bool black;
        // Positions count from 1, and the edit is a move, not an exchange. Moving 1 to 3 takes id
        // 0 out of 0,1,2,3 and puts it back in third place, giving 1,2,0,3. Moving 4 to 1 gives
        // 3,0,1,2. Positions 0 and 5 are out of range for four entries.
        int a, b;
        std::vector<int> ids;  // empty: refused
        // Left empty where the black flags are not compared.
        std::vector<bool> blacks;
    } cases[] = {
        {false, 1, 3, {1, 2, 0, 3}, {}}, {false, 4, 1, {3, 0, 1, 2}, {}}, {false, 2, 2, {0, 1, 2, 3}, {}},
        {false, 0, 2, {}, {}},           {false, 5, 1, {}, {}},           {false, 1, 5, {}, {}},
        {true, 2, 0, {0, 1, 2, 3}, {false, true, false, false}},         {true, 4, 0, {0, 1, 2, 3}, {false, false, false, true}},
        {true, 0, 0, {}, {}},            {true, 5, 0, {}, {}},
    };
    for (const auto& c : cases) {
        ByNumbersPaletteColors info(4);
        const ByNumbersPaletteColors before = info;
        // ChangeColor takes a single position, so b is unused in the black cases.
        const bool done = c.black ? game::prep::ChangePaletteColorManager::ChangeColor(info, c.a)
                                  : game::prep::NumbersSwapManager::SwapLayers(info, c.a, c.b, 4);
        EXPECT_EQ(done, !c.ids.empty()) << c.black << " " << c.a << " " << c.b;
        if (c.ids.empty()) {
            // A refused edit must leave the palette as it was, with no half-made change.
            EXPECT_EQ(info, before);
            continue;
        }
        for (size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(info.colors[k].id, c.ids[k]) << c.a << "->" << c.b;
            if (!c.blacks.empty()) {
                EXPECT_EQ(info.colors[k].isBlack, c.blacks[k]);
            }
        }
    }
    // Both positions are valid for four entries as well as for three, so the refusal comes from
    // the count that does not match.
    ByNumbersPaletteColors info(4);
    EXPECT_FALSE(game::prep::NumbersSwapManager::SwapLayers(info, 1, 2, 3)) << "count differs from the colours";

    // Through the tool: the file changes, the model follows, a refused edit writes nothing.
    auto tool = Tool();
    ASSERT_EQ(tool.InitNumbersData(), PrepResult::Ok);
    tool.Init();
    // Copied before the move, so it can be looked up at its new index afterwards.
    const auto red = tool.Data()->GetUniqueColors()[0];
    // Set to the opposite of the expected result, so the check below proves that the call wrote
    // the flag.
    bool refused = true;
    ASSERT_EQ(tool.SwapColors(1, 3, refused), PrepResult::Ok);
    EXPECT_FALSE(refused);
    EXPECT_EQ(Text(palette_), R"({"colors":[{"id":1,"isBlack":false},{"id":2,"isBlack":false},{"id":0,"isBlack":false}]})");
    EXPECT_EQ(tool.Data()->GetUniqueColors()[2], red);
    // The layers travel with their colour: the red squares are layers 0 and 3, and after the move
    // from first to third place they are found under index 2.
    EXPECT_EQ(tool.Data()->GetCurrentLayersById(2), (std::vector<int>{0, 3}));
    const std::string moved = Text(palette_);
    // The picture has three colours, so position 4 is outside the palette.
    ASSERT_EQ(tool.ChangeColor(4, refused), PrepResult::Ok);
    EXPECT_TRUE(refused);
    EXPECT_EQ(Text(palette_), moved);
    ASSERT_EQ(tool.ChangeColor(2, refused), PrepResult::Ok);
    ASSERT_EQ(tool.ChangeColor(2, refused), PrepResult::Ok);
    EXPECT_EQ(Text(palette_), moved) << "flipping twice restores the file";
}

TEST_F(PreprocessingManagerTest, WithTheViewThePaletteClickHighlightsAndLabelsSaveWithoutDrift) {
    // Declared first and so destroyed last, after the tool that works with the nodes created here.
    engine::App app;
    auto* root = engine::Node::Create("picture");
    auto* fronts = engine::Node::Create("fronts", root)->AddComponent<game::prep::ByNumbersFrontMeshesManager>();
    auto* labels = engine::Node::Create("numbers", root)->AddComponent<game::prep::NumbersManager>();
    auto tool = Tool();
    // The view is attached before Init, which then fills it with one label for each layer.
    tool.AttachView(fronts, labels);
    ASSERT_EQ(tool.InitNumbersData(), PrepResult::Ok);
    tool.Init();
    ASSERT_EQ(labels->GetNumbers().size(), 4u);
    // The fourth layer is the second red square. It shares the first colour, so its label reads 1
    // and not 4.
    EXPECT_EQ(labels->GetNumbers()[3]->text, "1");
    EXPECT_EQ(labels->GetNumbers()[0]->color, game::geometry::ColoringConsts::NumberHighlightColor32);
    // Init highlights the first colour without a click, and that takes in both of its layers.
    EXPECT_EQ(fronts->currentHighlightIds(), (std::vector<int>{0, 3}));

    // The click counts colours from 0, unlike SwapColors and ChangeColor: 2 is the third colour,
    // green, which has the single layer 2. The former highlight must go back to the default
    // colour.
    tool.OnPaletteButtonCLick(2);
    EXPECT_EQ(fronts->currentHighlightIds(), (std::vector<int>{2}));
    EXPECT_EQ(labels->GetNumbers()[2]->color, game::geometry::ColoringConsts::NumberHighlightColor32);
    EXPECT_EQ(labels->GetNumbers()[0]->color, game::geometry::ColoringConsts::NumberDefaultColor32);

    ASSERT_TRUE(tool.SaveNumbers());
    const std::string first = Text(numbers_);
    // Refresh reloads a tool that has already been initialised, so the labels pass through the
    // file once more and must come out with the same text.
    ASSERT_EQ(tool.Refresh(), PrepResult::Ok);
    ASSERT_TRUE(tool.SaveNumbers());
    EXPECT_EQ(Text(numbers_), first);
    // Tweens are stopped through a static call, not through the app or the tool, so any still
    // running are ended before the nodes and the tool go away.
    engine::Tweens::KillAll();
}

}  // namespace
