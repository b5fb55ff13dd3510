/*
 * Checks the conversion between C++ records and JSON text that Json::Write and Json::Read derive
 * from a record's field list. Writing follows the order of that list. Reading finds keys by name,
 * leaves a field at its default when its key is absent, and reports a mistyped value with its
 * path, such as tags[1].order.
 */
#include <gtest/gtest.h>

#include "engine/platform/Json.h"

#include "engine/platform/Fields.h"

namespace engine {
namespace {

// Travels as its number, so Ads is written as 1 and the text "Ads" is refused on reading.
enum class Kind { Free = 0, Ads = 1, Other = 2 };

struct Tag {
    std::string name;
    int order = 0;
    VELMO_FIELDS(Tag, name, order)
};

// Defaults such as "none", -1 and 0.5 differ from zeroed values, so a test can tell a kept default
// from a cleared field.
struct Record {
    std::string id = "none";
    int progress = -1;
    bool done = false;
    float alpha = 0.5f;
    Kind kind = Kind::Free;
    std::vector<Tag> tags;
    std::map<std::string, int> counts;
    // JSON keys are strings, so 7 is written as "7" and a key that is not an integer fails the
    // read.
    std::map<int, std::string> byId;
    std::optional<int> best;
    std::shared_ptr<Tag> pinned;
    Vec2 offset;
    // std::vector<bool> hands out proxies instead of bool references, so its elements cannot be
    // filled the way those of other vectors are.
    std::vector<bool> flags;
    VELMO_FIELDS(Record, id, progress, done, alpha, kind, tags, counts, byId, best, pinned, offset, flags)
};

// The long form with key names of its own, and a derived record listing its base first.
struct Base {
    int a = 1;
    static auto Fields() { return std::tuple{Field("first", &Base::a)}; }
};
struct Derived : Base {
    int b = 2;
    // tuple_cat puts the base's fields in front, which gives {"first":1,"second":2}.
    static auto Fields() { return std::tuple_cat(Base::Fields(), std::tuple{Field("second", &Derived::b)}); }
};

// The values differ from the defaults, so a field lost in a round trip shows up.
Record Sample() {
    Record r;
    r.id = "pic_1";
    r.progress = 42;
    r.done = true;
    r.alpha = 0.1f;
    r.kind = Kind::Ads;
    r.tags = {{"all", 3}, {"animals", 1}};
    r.counts = {{"likes", 3}};
    r.byId = {{7, "seven"}};
    r.best = 9;
    r.pinned = std::make_shared<Tag>(Tag{"pin", 5});
    r.offset = {1.5f, -2};
    r.flags = {true, false};
    return r;
}

TEST(JsonTest, WritesFieldsInDeclarationOrderWithoutIndentation) {
    // The float 0.1f must come out as 0.1, not as its widened double 0.10000000149011612. A whole
    // float keeps its decimal part, so -2 becomes -2.0.
    EXPECT_EQ(
        Json::Write(Sample()),
        R"({"id":"pic_1","progress":42,"done":true,"alpha":0.1,"kind":1,)"
        R"("tags":[{"name":"all","order":3},{"name":"animals","order":1}],"counts":{"likes":3},)"
        R"("byId":{"7":"seven"},"best":9,"pinned":{"name":"pin","order":5},"offset":{"x":1.5,"y":-2.0},)"
        R"("flags":[true,false]})");
    EXPECT_EQ(Json::Write(Derived{}), R"({"first":1,"second":2})");
    // An empty optional and a null pointer are written as null, not left out.
    EXPECT_EQ(Json::Write(Record{}).find(R"("best":null,"pinned":null)") != std::string::npos, true);
}

TEST(JsonTest, RoundTripRestoresEveryField) {
    Record in = Sample();
    Record out;
    std::string error;
    ASSERT_TRUE(Json::Read(Json::Write(in), out, &error)) << error;
    EXPECT_EQ(out.id, in.id);
    EXPECT_EQ(out.progress, in.progress);
    EXPECT_EQ(out.done, in.done);
    EXPECT_FLOAT_EQ(out.alpha, in.alpha);
    EXPECT_EQ(out.kind, Kind::Ads);
    ASSERT_EQ(out.tags.size(), 2u);
    EXPECT_EQ(out.tags[1].name, "animals");
    EXPECT_EQ(out.counts, in.counts);
    EXPECT_EQ(out.byId, in.byId);
    EXPECT_EQ(out.best, 9);
    ASSERT_TRUE(out.pinned);
    EXPECT_EQ(out.pinned->order, 5);
    EXPECT_EQ(out.offset, in.offset);
    EXPECT_EQ(out.flags, in.flags);
    // Comparing the two texts also covers what has no check of its own above, such as tags[0].
    EXPECT_EQ(Json::Write(out), Json::Write(in));
}

TEST(JsonTest, MissingFieldsKeepDefaultsAndUnknownOnesAreIgnored) {
    Record r;
    // Unknown keys are skipped at both levels: "unknown" with its nested value, and "extra" inside
    // a tag.
    ASSERT_TRUE(Json::Read(
        R"({"progress":7,"unknown":{"deep":[1,2]},"tags":[{"name":"x","extra":1}],"id":null})", r));
    EXPECT_EQ(r.progress, 7);
    EXPECT_EQ(r.id, "none");  // null reads as missing
    EXPECT_FLOAT_EQ(r.alpha, 0.5f);
    ASSERT_EQ(r.tags.size(), 1u);
    EXPECT_EQ(r.tags[0].name, "x");
    EXPECT_EQ(r.tags[0].order, 0);

    // Key order in the input does not matter; an explicit null clears an optional.
    Record s;
    // Set first, so that the null has something to clear.
    s.best = 3;
    ASSERT_TRUE(Json::Read(R"({"best":null,"done":true,"id":"b"})", s));
    EXPECT_FALSE(s.best);
    EXPECT_TRUE(s.done);
    EXPECT_EQ(s.id, "b");
}

TEST(JsonTest, MalformedOrMistypedInputIsAReportedFailure) {
    struct Case {
        const char* text;
        const char* errorHas;
    };
    // The first four fail as whole documents. The others parse but hold a value that does not fit
    // its field: 1.5 has a fraction, and 99999999999 is above the int limit of 2147483647.
    const Case cases[] = {
        {"", "parse error"},
        {"{\"id\":", "parse error"},
        {"{\"id\":\"x\"} trailing", "parse error"},
        {"[1,2]", "expected an object"},
        {R"({"progress":"12"})", "progress: expected an integer"},
        {R"({"progress":1.5})", "progress: expected an integer"},
        {R"({"progress":99999999999})", "progress: number out of range"},
        {R"({"done":1})", "done: expected true or false"},
        {R"({"tags":[{"name":"a"},{"order":"x"}]})", "tags[1].order: expected an integer"},
        {R"({"tags":{"name":"a"}})", "tags: expected an array"},
        {R"({"byId":{"seven":"x"}})", "not an integer"},
        {R"({"kind":"Ads"})", "kind: expected an integer"},
        {R"({"offset":{"x":"left"}})", "offset.x: expected a number"},
    };
    for (const auto& c : cases) {
        // A new record for each case, since a failed read may already have filled some fields.
        Record r;
        std::string error;
        EXPECT_FALSE(Json::Read(c.text, r, &error)) << c.text;
        EXPECT_NE(error.find(c.errorHas), std::string::npos) << c.text << " -> " << error;
    }
    Record r;
    EXPECT_FALSE(Json::Read("{", r));  // no error pointer is fine too
}

TEST(JsonTest, WholeNumbersInFloatFormAreAcceptedForIntegers) {
    Record r;
    // 12.0 has no fraction and so fits an int, unlike the 1.5 refused above.
    ASSERT_TRUE(Json::Read(R"({"progress":12.0,"alpha":3})", r));
    EXPECT_EQ(r.progress, 12);
    EXPECT_FLOAT_EQ(r.alpha, 3.0f);
}

TEST(JsonTest, InvalidUtf8IsReplacedNotThrown) {
    // The bytes 0xff and 0xfe never occur in valid UTF-8. The length 5 counts three letters and
    // these two bytes.
    Tag t{std::string("bad\xff\xfe", 5), 1};
    std::string text = Json::Write(t);
    Tag back;
    // Only order is compared, because the replaced bytes make the name differ from the one
    // written.
    EXPECT_TRUE(Json::Read(text, back));
    EXPECT_EQ(back.order, 1);
}

}  // namespace
}  // namespace engine
