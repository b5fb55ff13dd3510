/*
 * Plays short sequences of fills, strokes and undos against the free-colouring data and checks the
 * record it keeps: the live steps, the replay list that also grows on undo, and the colour and
 * texture name held per layer. Later tests turn that record into JSON and back, fit a saved record
 * to a picture with another number of layers, and thin out strokes on reload. The last group saves
 * real files in a headless game and checks the stored progress, the handling of unreadable files
 * and a write cut short by a kill. Expected values are written out by hand, so a change of format
 * or of undo rules shows up here.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "HeadlessGame.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/platform/Files.h"
#include "game/coloring/FreeModeData.h"
#include "game/core/GameManager.h"
#include "game/core/GameSessionData.h"
#include "game/model/Item.h"
#include "game/scenes/GameProcessState.h"
#include "game/model/Categories.h"

namespace {

using engine::Color32;
using engine::Vec2;
using game::coloring::FreeModeData;
using game::coloring::FreeModePreservationData;
using game::coloring::FreeModeTap;
using game::coloring::GradientColor;

// White is what an unfilled layer reports. The all-zero colour is what a default GradientColor
// holds, and it also appears as the model's colour where undo brings a stroke back.
const Color32 kRed{230, 40, 40, 255}, kBlue{20, 60, 220, 255}, kWhite{255, 255, 255, 255}, kZero{0, 0, 0, 0};

// The layers are default-constructed, since these tests depend on their number alone; layer ids
// are the indexes 0 to n-1. A negative n would become a huge size in the cast.
std::vector<engine::VectorLayer> Layers(int n) { return std::vector<engine::VectorLayer>(static_cast<size_t>(n)); }

// One step a player takes: a fill, a stroke or an undo.
struct Step {
    enum Kind { Fill, Stroke, Undo } kind;
    // The defaults let U() name just the kind. Play reads the layer for fills and strokes, the
    // colour for fills and the texture for strokes.
    int layer = 0;
    Color32 color;
    std::string texture;
};
Step F(int layer, Color32 c) { return {Step::Fill, layer, c, ""}; }
Step P(int layer, std::string name) { return {Step::Stroke, layer, {}, std::move(name)}; }
Step U() { return {Step::Undo}; }

// Returns void because the ASSERT macros need it. A failed ASSERT leaves this function but not the
// calling test, which then goes on to check a partly played record.
void Play(FreeModeData& data, const std::vector<Step>& steps) {
    for (const Step& s : steps) {
        switch (s.kind) {
            case Step::Fill:
                // DoFloodFillLayerId takes no colour argument, so the colour has to be in place
                // before the call. The fixed position is the one the reverse-action test later
                // expects to get back.
                data.CurrentGradient = GradientColor(s.color);
                ASSERT_TRUE(data.DoFloodFillLayerId(s.layer, {0.5f, -0.25f}));
                break;
            case Step::Stroke:
                // A stroke goes straight into the record and bypasses FreeModeData, unlike a fill.
                data.PreservationData->PreserveTapOnPaint(s.layer, s.texture);
                break;
            case Step::Undo: {
                // A list with more undos than live steps stops here, before DoUndo is called with
                // nothing to take back.
                ASSERT_TRUE(data.PreservationData->UndoReady());
                FreeModeTap last, previous;
                data.DoUndo(last, previous);
                break;
            }
        }
    }
}

TEST(FreeModeDataTest, UndoAndProgress) {
    struct Case {
        const char* what;
        int layers;
        std::vector<Step> steps;
        // Percentage of layers touched by live steps: layers 0, 1 and 2 of four give 75, and
        // repeated work on one layer counts once. One layer of 200 would be 0.5 and is reported as
        // 1.
        int progress;
        // What layer 0 shows afterwards.
        std::string texture;
        Color32 color;     // the record's colour
        Color32 svgColor;  // the model's colour
        // White when no fill is left on the layer. A stroke lying on top does not hide the fill
        // below it.
        Color32 lastFill;  // GetLastFillTapInLayer
        // An undo removes a tap but appends an action, so the two counts drift apart. Fill,
        // stroke, fill, undo gives 3 - 1 = 2 taps and 3 + 1 = 4 actions.
        size_t taps, actions;
        bool lastActionReverse;
    };
    // In the first case the record's colour stays blue after the undo, while the last fill found
    // among the taps is red again and the model's colour is zero because a stroke is showing.
    // These three values are kept apart on purpose in the table, as they differ in just such mixed
    // sequences.
    const Case cases[] = {
        {"fill, stroke, fill, undo: the stroke is back, the record keeps the newer colour", 4,
         {F(0, kRed), P(0, "s1"), F(0, kBlue), U()}, 25, "s1", kBlue, kZero, kRed, 2, 4, true},
        {"undo of the only fill: white again, nothing left", 4, {F(0, kRed), U()}, 0, "", kWhite, kWhite, kWhite, 0, 2,
         true},
        {"undo of a stroke over a fill: the fill shows without paint", 4, {F(0, kRed), P(0, "s1"), U()}, 25, "", kRed,
         kRed, kRed, 1, 3, true},
        {"undo of a stroke over a stroke: the older texture", 4, {P(0, "s1"), P(0, "s2"), U()}, 25, "s1", kWhite,
         kZero, kWhite, 1, 3, true},
        {"no redo: a fill after an undo drops the undone tap", 4, {F(0, kRed), F(1, kBlue), U(), F(2, kBlue)}, 50, "",
         kRed, kRed, kRed, 2, 4, false},
        {"a fill covers the layer's strokes", 4, {P(0, "s1"), F(0, kBlue)}, 25, "", kBlue, kBlue, kBlue, 2, 2, false},
        {"three of four layers", 4, {F(0, kRed), F(1, kRed), F(2, kRed)}, 75, "", kRed, kRed, kRed, 3, 3, false},
        {"strokes count towards progress", 4, {F(0, kRed), P(1, "s1"), P(2, "s2")}, 75, "", kRed, kRed, kRed, 3, 3,
         false},
        {"the same layer twice counts once", 4, {F(0, kRed), F(0, kBlue)}, 25, "", kBlue, kBlue, kBlue, 2, 2, false},
        {"every layer", 4, {F(0, kRed), F(1, kRed), F(2, kRed), F(3, kRed)}, 100, "", kRed, kRed, kRed, 4, 4, false},
        {"one of two hundred is at least one", 200, {F(0, kRed)}, 1, "", kRed, kRed, kRed, 1, 1, false},
        {"undo lowers progress", 4, {F(0, kRed), F(1, kRed), U()}, 25, "", kRed, kRed, kRed, 1, 3, true},
        {"nothing done", 4, {}, 0, "", kWhite, kWhite, kWhite, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With no saved record the data starts blank, so the cases do not influence one another.
        FreeModeData data(Layers(c.layers), std::nullopt);
        Play(data, c.steps);
        const auto& r = *data.PreservationData;
        EXPECT_EQ(data.GetProgress(), c.progress);
        EXPECT_EQ(r.textures.at(0), c.texture);
        EXPECT_EQ(r.colors.at(0).firstColor, c.color);
        EXPECT_EQ(data.svgColors.at(0).firstColor, c.svgColor);
        EXPECT_EQ(data.GetLastFillTapInLayer(0).color.firstColor, c.lastFill);
        EXPECT_FALSE(data.GetLastFillTapInLayer(0).isPaint);
        EXPECT_EQ(r.taps.size(), c.taps);
        // The current id is the index of the newest live tap: 1 for two taps, -1 when there are
        // none.
        EXPECT_EQ(r.currentTapId, static_cast<int>(c.taps) - 1);
        ASSERT_EQ(r.userActions.size(), c.actions);
        // The case without steps has no last action, and back() on an empty vector is undefined.
        if (c.actions) {
            EXPECT_EQ(r.userActions.back().isReverse, c.lastActionReverse);
        }
    }
}

// DoUndo hands back two taps: the step taken away, and a description of what the layer shows once
// it is gone. The reverse action stored for the replay carries the second one.
TEST(FreeModeDataTest, ReverseActionsCarryWhatTheLayerShowsNow) {
    FreeModeData data(Layers(3), std::nullopt);
    Play(data, {F(1, kRed), P(1, "s1")});
    FreeModeTap last, previous;
    data.DoUndo(last, previous);
    EXPECT_TRUE(last.isPaint);
    EXPECT_EQ(last.textureName, "s1");
    EXPECT_EQ(previous, FreeModeTap(1, GradientColor(kRed), {0.5f, -0.25f}));
    data.DoUndo(last, previous);
    // With nothing left beneath, the layer is described as a white fill at the zero position
    // rather than as an empty result.
    EXPECT_EQ(previous, FreeModeTap(1, GradientColor(kWhite), {}));
    const auto& actions = data.PreservationData->userActions;
    // Two steps plus two undos. Entries 2 and 3 are the reverse actions, holding the red fill that
    // reappeared and then the white layer.
    ASSERT_EQ(actions.size(), 4u);
    EXPECT_EQ(actions[2].tap, FreeModeTap(1, GradientColor(kRed), {0.5f, -0.25f}));
    EXPECT_EQ(actions[3].tap, FreeModeTap(1, GradientColor(kWhite), {}));
    EXPECT_FALSE(data.PreservationData->UndoReady());
    // Valid ids for three layers are 0 to 2; the first id past the end and a negative one are both
    // refused with false.
    EXPECT_FALSE(data.DoFloodFillLayerId(3, {}));
    EXPECT_FALSE(data.DoFloodFillLayerId(-1, {}));
}

TEST(FreeModeDataTest, ColourKinds) {
    auto pattern = std::make_shared<engine::Texture>(2, 2);
    pattern->SetName("stripes");
    const GradientColor plain(kRed), gradient(kRed, kBlue), textured(pattern, nullptr), none;
    // A plain colour fills both ends of the gradient with the same value, so code reading either
    // end gets the same answer.
    EXPECT_EQ(plain.secondColor, kRed);
    EXPECT_FALSE(plain.isTexture() || gradient.isTexture() || none.isTexture());
    EXPECT_TRUE(textured.isTexture());
    EXPECT_EQ(textured.textureName, "stripes");
    // A pattern fill reports white at both ends, so white alone does not mean that a layer is
    // unfilled; isTexture tells them apart.
    EXPECT_EQ(textured.firstColor, kWhite);
    EXPECT_EQ(textured.secondColor, kWhite);
    EXPECT_EQ(none.firstColor, kZero);
}

// Two layers, a red fill on layer 0 and then a stroke on layer 1: the file as it must be written.
constexpr const char* kColorRed =
    R"({"firstColor":{"r":230,"g":40,"b":40,"a":255},"secondColor":{"r":230,"g":40,"b":40,"a":255},"textureName":"","texture":{"instanceID":0},"texturePreview":{"instanceID":0}})";
// Written as the colour of a stroke tap, which has no fill colour of its own.
constexpr const char* kColorZero =
    R"({"firstColor":{"r":0,"g":0,"b":0,"a":0},"secondColor":{"r":0,"g":0,"b":0,"a":0},"textureName":"","texture":{"instanceID":0},"texturePreview":{"instanceID":0}})";
// Written in the colour list for a layer that was never filled. Layer 1 below has a stroke and
// still keeps this value.
constexpr const char* kColorWhite =
    R"({"firstColor":{"r":255,"g":255,"b":255,"a":255},"secondColor":{"r":255,"g":255,"b":255,"a":255},"textureName":"","texture":{"instanceID":0},"texturePreview":{"instanceID":0}})";

// Without an undo the taps and the actions hold the same two steps, so each step's text is built
// once and used in both lists. The comparison is on text: key order, missing spaces and the form
// 0.0 for a whole number all count.
std::string ExpectedFile() {
    const std::string fill = std::string(R"({"layerId":0,"color":)") + kColorRed +
                             R"(,"tapPos":{"x":-1.25,"y":0.5},"isPaint":false,"textureName":""})";
    const std::string stroke = std::string(R"({"layerId":1,"color":)") + kColorZero +
                               R"(,"tapPos":{"x":0.0,"y":0.0},"isPaint":true,"textureName":"1700000000123"})";
    return R"({"currentTapId":1,"taps":[)" + fill + "," + stroke + R"(],"userActions":[{"tap":)" + fill +
           R"(,"isReverse":false},{"tap":)" + stroke + R"(,"isReverse":false}],"colors":[)" + kColorRed + "," +
           kColorWhite + R"(],"textures":["","1700000000123"]})";
}

TEST(FreeModeDataTest, ProgressFileTextExactlyAndBack) {
    FreeModePreservationData r(2);
    r.PreserveTapOnFloodFill(GradientColor(kRed), 0, {-1.25f, 0.5f});
    r.PreserveTapOnPaint(1, "1700000000123");
    EXPECT_EQ(r.ToJson(), ExpectedFile());

    // The reader is checked against the hand-written text and not against the writer's output, so
    // matching mistakes in both directions cannot cancel out.
    FreeModePreservationData back;
    std::string error;
    ASSERT_TRUE(FreeModePreservationData::FromJson(ExpectedFile(), back, &error)) << error;
    EXPECT_EQ(back.currentTapId, 1);
    EXPECT_EQ(back.taps, r.taps);
    EXPECT_EQ(back.userActions, r.userActions);
    EXPECT_EQ(back.colors, r.colors);
    EXPECT_EQ(back.textures, r.textures);
    EXPECT_EQ(back.ToJson(), ExpectedFile());

    // Names that need escaping come back as they were.
    FreeModePreservationData odd(1);
    // Covers a quote, a backslash, a control character and a two-byte UTF-8 letter. The space
    // after \x01 is needed: c, a and f are hex digits and would otherwise be taken into the
    // escape.
    odd.PreserveTapOnPaint(0, "q\"b\\s\x01 caf\xc3\xa9");
    // Fixed notation with six decimals would turn 1e-7 into zero, and a writer with six
    // significant digits would lose the end of -123456.75.
    odd.PreserveTapOnFloodFill(GradientColor(kBlue), 0, {1e-7f, -123456.75f});
    FreeModePreservationData oddBack;
    ASSERT_TRUE(FreeModePreservationData::FromJson(odd.ToJson(), oddBack, &error)) << error << odd.ToJson();
    EXPECT_EQ(oddBack.taps, odd.taps);
    EXPECT_EQ(oddBack.ToJson(), odd.ToJson());

    // Other writers: integer positions, no reference fields, unknown keys, no texture list, a
    // pattern fill; all read.
    const std::string lean =
        R"({"currentTapId":0,"extra":[1,{"taps":[{"x":[]}]}],"taps":[{"layerId":1,"color":{"firstColor":{"r":255,"g":255,"b":255,"a":255},)"
        R"("secondColor":{"r":255,"g":255,"b":255,"a":255},"textureName":"stripes"},"tapPos":{"x":2,"y":-1},"isPaint":false}],)"
        R"("colors":[{},{"firstColor":{"r":1,"g":2,"b":3,"a":4}}]})";
    FreeModePreservationData leanRecord;
    // The taps list nested inside the unknown key must be skipped along with it and not be
    // mistaken for the record's own list.
    ASSERT_TRUE(FreeModePreservationData::FromJson(lean, leanRecord, &error)) << error;
    ASSERT_EQ(leanRecord.taps.size(), 1u);
    EXPECT_EQ(leanRecord.taps[0].tapPos, Vec2(2, -1));
    // The name alone makes this a pattern fill, as the text holds no texture reference.
    EXPECT_TRUE(leanRecord.taps[0].color.isTexture());
    EXPECT_EQ(leanRecord.taps[0].color.textureName, "stripes");
    EXPECT_EQ(leanRecord.taps[0].textureName, "");
    EXPECT_TRUE(leanRecord.userActions.empty());
    EXPECT_TRUE(leanRecord.textures.empty());
    // The empty object before it still takes slot 0, so colours stay matched to their layers.
    EXPECT_EQ(leanRecord.colors.at(1).firstColor, Color32(1, 2, 3, 4));

    // Not a record: the target is left alone, the message names the place.
    const struct {
        const char* text;
        // Path to the offending value, with indexes counted from zero, that the message has to
        // contain.
        const char* where;
    } bad[] = {{"", ""},
               {"[1]", ""},
               {R"({"taps":5})", "taps"},
               {R"({"taps":[{"layerId":"one"}]})", "taps[0].layerId"},
               {R"({"colors":[{"firstColor":{"r":300}}]})", "colors[0].firstColor.r"},
               {R"({"currentTapId":1,"taps":[{"layerId":0)", ""},
               {R"({"currentTapId":[]})", "currentTapId"},
               {R"({"taps":[{"tapPos":[1,2]}]})", "taps[0].tapPos"},
               {R"({"taps":[{},{"tapPos":{"x":1e300}}]})", "taps[1].tapPos"},
               {R"({"userActions":[{"tap":{"color":{"firstColor":5}}}]})", "userActions[0].tap.color.firstColor"},
               {R"({"textures":["",{}]})", "textures[1]"},
               {R"({"colors":{}})", "colors"},
               {R"({} {})", ""}};
    for (const auto& b : bad) {
        // Starting from a filled record exposes a partial read: one bad text holds a valid
        // currentTapId before it breaks off, and even that must not reach the target.
        FreeModePreservationData kept = r;
        // Cleared so that the previous text's message cannot satisfy the search below.
        error.clear();
        EXPECT_FALSE(FreeModePreservationData::FromJson(b.text, kept, &error)) << b.text;
        EXPECT_EQ(kept.ToJson(), ExpectedFile());
        EXPECT_NE(error.find(b.where), std::string::npos) << error;
    }
}

TEST(FreeModeDataTest, LoadedRecordsAreFittedToThePicture) {
    // Five layers saved, six in the picture: colours and texture names kept, the sixth colour is
    // the all-zero default, the history starts empty.
    FreeModePreservationData five(5);
    for (int i = 0; i < 5; ++i) five.PreserveTapOnFloodFill(GradientColor(Color32(10 * i, 0, 0, 255)), i, {});
    // The stroke adds a texture name to layer 3 but leaves its colour at 30, which the colour loop
    // below relies on.
    five.PreserveTapOnPaint(3, "s3");
    {
        FreeModeData data(Layers(6), five);
        const auto& r = *data.PreservationData;
        EXPECT_TRUE(engine::Log::Memory().Contains("Loaded data has incorrect layers count"));
        ASSERT_EQ(r.colors.size(), 6u);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(r.colors[i].firstColor, Color32(10 * i, 0, 0, 255));
        EXPECT_EQ(r.colors[5], GradientColor());
        EXPECT_EQ(data.svgColors[5], GradientColor());
        EXPECT_EQ(data.svgColors[2].firstColor, Color32(20, 0, 0, 255));
        EXPECT_EQ(r.textures, (std::vector<std::string>{"", "", "", "s3", "", ""}));
        EXPECT_TRUE(r.taps.empty());
        EXPECT_TRUE(r.userActions.empty());
        EXPECT_EQ(r.currentTapId, -1);
        // Progress follows the history, so five kept colours count for nothing once the taps are
        // gone.
        EXPECT_EQ(data.GetProgress(), 0);
    }
    {
        FreeModeData data(Layers(4), five);  // more layers saved than the picture has
        EXPECT_EQ(data.PreservationData->colors.size(), 4u);
        // Cutting to four layers drops the last saved one; s3 sits at index 3 and just stays in.
        EXPECT_EQ(data.PreservationData->textures, (std::vector<std::string>{"", "", "", "s3"}));
    }
    // Matching count: texture names missing or of another length become one per layer; steps on
    // layers the picture lacks are dropped.
    FreeModePreservationData three(3);
    three.PreserveTapOnFloodFill(GradientColor(kRed), 1, {});
    // Added by hand because the record has three layers and no slot for layer 7. The current id
    // therefore still points at the first fill.
    three.taps.push_back(FreeModeTap(7, GradientColor(kRed), {}));
    three.AddUserAction(three.taps.back(), false);
    // None, too few and too many names for three layers.
    for (std::vector<std::string> textures : {std::vector<std::string>{}, std::vector<std::string>{"", ""},
                                              std::vector<std::string>{"", "", "", "x"}}) {
        FreeModePreservationData loaded = three;
        loaded.textures = textures;
        FreeModeData data(Layers(3), loaded);
        const auto& r = *data.PreservationData;
        EXPECT_EQ(r.textures.size(), 3u);
        ASSERT_EQ(r.taps.size(), 1u);
        EXPECT_EQ(r.taps[0].layerId, 1);
        EXPECT_EQ(r.userActions.size(), 1u);
        EXPECT_EQ(r.currentTapId, 0);
        // One layer of three is 33.3 percent, cut to 33.
        EXPECT_EQ(data.GetProgress(), 33);
        // Undo of the last remaining step works on the fitted record.
        FreeModeTap last, previous;
        data.DoUndo(last, previous);
        EXPECT_EQ(data.svgColors[1].firstColor, kWhite);
    }
}

TEST(FreeModeDataTest, AfterAReloadOnlyEveryLayersNewestStrokeIsKept) {
    FreeModePreservationData r(2);
    r.PreserveTapOnPaint(0, "a1");
    r.PreserveTapOnPaint(0, "a2");
    r.PreserveTapOnFloodFill(GradientColor(kRed), 1, {});
    r.PreserveTapOnPaint(0, "a3");
    FreeModeTap last, previous;
    // The undo takes a3 off the taps but leaves its action in the replay and adds a reverse action
    // carrying a2. There are now three taps and five actions, before b1 makes it four and six.
    r.DoUndo(last, previous);  // back to a2
    r.PreserveTapOnPaint(1, "b1");
    ASSERT_EQ(r.textures, (std::vector<std::string>{"a2", "b1"}));
    // The log memory is shared across tests, so the searches below start from this point and
    // ignore older messages.
    const uint64_t seq = engine::Log::Memory().NextSeq();

    FreeModeData data(Layers(2), r);
    const auto& k = *data.PreservationData;
    std::vector<std::string> strokes;
    for (const auto& t : k.taps)
        if (t.isPaint) strokes.push_back(t.textureName);
    EXPECT_EQ(strokes, (std::vector<std::string>{"a2", "b1"}));
    // Of a1, a2, the fill and b1, just a1 goes, since a2 is newer on the same layer. Fills are not
    // thinned out.
    EXPECT_EQ(k.taps.size(), 3u);
    EXPECT_EQ(k.currentTapId, 2);
    // a1 and a3 leave the replay too; the undo step that brought a2 back stays.
    for (const auto& a : k.userActions)
        if (a.tap.isPaint) {
            EXPECT_TRUE(a.tap.textureName == "a2" || a.tap.textureName == "b1") << a.tap.textureName;
        }
    // Six actions less a1 and a3.
    EXPECT_EQ(k.userActions.size(), 4u);
    EXPECT_TRUE(engine::Log::Memory().Contains("[Paint] Textures count = 2", seq));
    EXPECT_TRUE(engine::Log::Memory().Contains("[Paint] Remove Previous Paint Taps - 1", seq));
    EXPECT_TRUE(engine::Log::Memory().Contains("[Paint] Remove Previous Paint User Actions - 2", seq));
}

// Gives each test a headless game and a current picture. The session values are static, so they
// are set in the constructor and the state is reset again at the end.
class ProgressFileTest : public ::testing::Test {
protected:
    ProgressFileTest() {
        game::scenes::GameProcessState::Reset();
        game::core::GameSessionData::CollectionId = 3;
        game::core::GameSessionData::Item = std::make_shared<game::model::Item>("8_color");
    }
    ~ProgressFileTest() override { game::scenes::GameProcessState::Reset(); }
    // Built from the collection id and item name set above; saving through FreeModeData has to
    // arrive at the same path by itself.
    std::string File() const { return game.dataDir() + "/3/8_color_free.txt"; }

    // As a member it is constructed before the fixture's constructor body runs and destroyed after
    // the destructor body, so both resets happen while the game exists.
    testsupport::HeadlessGame game;
};

TEST_F(ProgressFileTest, SavedWhereTheSessionsPictureKeepsItAndCountedInTheSavedProgress) {
    auto* gm = engine::Node::Create("app")->AddComponent<game::core::GameManager>();
    gm->itemsData = std::make_shared<game::model::Categories>();
    struct Case {
        int filled;  // of 10 layers
        int progress;
        bool finished;
    };
    // Nine of ten layers already count as finished, so 100 percent is not required. Both cases
    // save to the same file and the same categories, the second over the first.
    for (const Case c : {Case{3, 30, false}, Case{9, 90, true}}) {
        FreeModeData data(Layers(10), std::nullopt);
        for (int i = 0; i < c.filled; ++i) {
            data.CurrentGradient = GradientColor(kBlue);
            data.DoFloodFillLayerId(i, {});
        }
        ASSERT_TRUE(data.SaveCurrentData());
        auto loaded = FreeModePreservationData::Load(File());
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->ToJson(), data.PreservationData->ToJson());
        EXPECT_EQ(gm->itemsData->GetFreeModeItemProgress(3, "8_color"), c.progress);
        EXPECT_EQ(gm->itemsData->HasFinishedItem(3, "8_color"), c.finished);
    }
}

TEST_F(ProgressFileTest, AnUnreadableFileIsMovedAsideAndThePictureStartsAfresh) {
    // A missing file gives the same empty result as an unreadable one, but must not leave a
    // .corrupt file behind.
    EXPECT_FALSE(FreeModePreservationData::Load(File()));  // no file: nothing to move
    EXPECT_FALSE(engine::Files::Exists(File() + ".corrupt"));

    ASSERT_TRUE(engine::Files::WriteText(File(), R"({"currentTapId":0,"taps":[{"layerId":)"));
    // Load itself does the moving, so a call that looks like a plain read can rename the file.
    EXPECT_FALSE(FreeModePreservationData::Load(File()));
    EXPECT_FALSE(engine::Files::Exists(File()));
    ASSERT_EQ(engine::Files::ReadText(File() + ".corrupt").value_or(""), R"({"currentTapId":0,"taps":[{"layerId":)");
    EXPECT_TRUE(game.Logged("is unreadable"));

    // The fresh start saves a good file; a second bad one does not overwrite the first kept copy.
    FreeModeData fresh(Layers(2), FreeModePreservationData::Load(File()));
    ASSERT_TRUE(fresh.SaveCurrentData());
    EXPECT_TRUE(FreeModePreservationData::Load(File()));
    ASSERT_TRUE(engine::Files::WriteText(File(), "not json"));
    EXPECT_FALSE(FreeModePreservationData::Load(File()));
    // The first kept copy occupies the plain .corrupt name, so the next one gets a number.
    EXPECT_EQ(engine::Files::ReadText(File() + ".corrupt.1").value_or(""), "not json");
}

TEST_F(ProgressFileTest, AKillDuringTheWriteLeavesTheOldOrTheNewFileWhole) {
    // Cycles through the 50 layers, so the length of the history sets the file size while the
    // layer count stays the same.
    auto record = [](int actions) {
        FreeModePreservationData r(50);
        for (int i = 0; i < actions; ++i) r.PreserveTapOnFloodFill(GradientColor(kRed), i % 50, {i * 0.01f, -1});
        return r;
    };
    const FreeModePreservationData oldRecord = record(10), newRecord = record(2000);
    ASSERT_TRUE(oldRecord.Save(File()));
    ASSERT_GT(newRecord.ToJson().size(), 256u * 1024) << "the write must take several chunks";

    // The order matters: the killed run must find the old record still in place afterwards, and
    // the completed run then replaces it.
    for (bool killed : {true, false}) {
        SCOPED_TRACE(killed ? "killed half-way" : "left to finish");
        // The write runs in a child process so that the kill ends the child and the test can
        // inspect what is left on disk. The hook is set in the child alone and does not affect the
        // parent.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (killed)
                engine::Files::SetWriteHook([](size_t written, size_t total) {
                    // Fires at the first report with half or more written; for 1000 bytes reported
                    // in steps of 300 that is at 600. SIGKILL cannot be caught, so no cleanup code
                    // gets to run.
                    if (written * 2 >= total) raise(SIGKILL);
                });
            // Ends the child without the exit handlers and static destructors inherited from the
            // parent, and keeps it from running on into the rest of the tests.
            _exit(newRecord.Save(File()) ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        if (killed) {
            // Confirms that the signal ended the child, so the check below really follows an
            // interrupted write and not one that finished early.
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        } else {
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        auto loaded = FreeModePreservationData::Load(File());
        ASSERT_TRUE(loaded) << "the file must stay readable";
        EXPECT_EQ(loaded->ToJson(), (killed ? oldRecord : newRecord).ToJson());
    }
    // The interrupted write's temporary file is never taken for a stroke or progress file.
    for (const auto& f : engine::Files::List(game.dataDir() + "/3")) EXPECT_EQ(f, File());
}

}  // namespace
