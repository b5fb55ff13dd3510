/*
 * Exercises the mapping between XML text and plain structs, in both directions. Each struct lists
 * its bindings in a static XmlFields tuple, which pairs an XML name with a member pointer, and
 * Xml::Read and Xml::Write work from that tuple, going down into nested structs and lists. Reading
 * fills an object that already holds its defaults, so whatever the text leaves out keeps its
 * default, while a value that does not parse fails the read and reports its path.
 */
#include <gtest/gtest.h>

#include "engine/platform/Xml.h"

namespace engine {
namespace {

enum class Kind { Free = 0, Ads = 1, Other = 2 };
// Registers the text for each value. Reading takes either form, so "Ads" and "1" both give
// Kind::Ads, while writing uses the name. An unregistered name such as "Premium" is an error.
VELMO_ENUM_NAMES(Kind, {Kind::Free, "Free"}, {Kind::Ads, "Ads"}, {Kind::Other, "Other"})
enum class Plain { A = 0, B = 5 };  // no names: numbers only

// The optional order tells a missing attribute from a zero: it stays empty when absent from the
// text and is left out again on writing.
struct Tag {
    std::string name;
    std::optional<int> order;
    static auto XmlFields() { return std::tuple{XmlAttr("name", &Tag::name), XmlAttr("order", &Tag::order)}; }
};

// The defaults matter to the tests: category -1 and name "unset" differ from anything the sample
// texts supply, so an untouched field can be recognised.
struct Picture {
    std::string name = "unset";
    int category = -1;
    Kind type = Kind::Free;
    bool offline = false;
    float scale = 1.0f;
    Plain plain = Plain::A;
    std::vector<Tag> tags;
    std::vector<std::string> notes;
    // The two lists differ in shape. tags sits in a wrapper element that holds the tag children,
    // while the empty wrapper name of notes means its note elements stand directly under the
    // picture, possibly among other children.
    static auto XmlFields() {
        return std::tuple{XmlAttr("name", &Picture::name),        XmlAttr("category", &Picture::category),
                          XmlAttr("type", &Picture::type),        XmlAttr("offline", &Picture::offline),
                          XmlAttr("scale", &Picture::scale),      XmlAttr("plain", &Picture::plain),
                          XmlList("tags", "tag", &Picture::tags), XmlList("", "note", &Picture::notes)};
    }
};

// The title is bound to the element's own text rather than to a child, so it can share one element
// with the v attribute.
struct Header {
    std::string title;
    int version = 0;
    static auto XmlFields() { return std::tuple{XmlText(&Header::title), XmlAttr("v", &Header::version)}; }
};

struct Data {
    Header header;
    std::string comment = "keep";
    std::vector<std::shared_ptr<Picture>> pictures;
    static auto XmlFields() {
        return std::tuple{XmlElement("header", &Data::header), XmlElement("comment", &Data::comment),
                          XmlList("", "picture", &Data::pictures)};
    }
};

TEST(XmlTest, AttributeKindsParseFromText) {
    struct Case {
        const char* attrs;
        bool ok;
        int category;
        Kind type;
        bool offline;
        float scale;
        Plain plain;
    };
    // Rows that omit an attribute expect the Picture default. Spaces around a number are accepted,
    // but trailing characters as in "3x", a value beyond int such as 99999999999, a decimal comma
    // and any boolean spelling other than true, false, 1 or 0 in these rows are expected to fail.
    const Case cases[] = {
        {R"(category="3" type="Ads" offline="true" scale="0.25" plain="5")", true, 3, Kind::Ads, true, 0.25f,
         Plain::B},
        {R"(category=" -4 " type="1" offline="1")", true, -4, Kind::Ads, true, 1.0f, Plain::A},
        {R"(type="2" offline="0")", true, -1, Kind::Other, false, 1.0f, Plain::A},
        {R"(offline="false" type="Free")", true, -1, Kind::Free, false, 1.0f, Plain::A},
        {R"(category="abc")", false, -1, Kind::Free, false, 1.0f, Plain::A},
        {R"(category="3x")", false, -1, Kind::Free, false, 1.0f, Plain::A},
        {R"(category="99999999999")", false, -1, Kind::Free, false, 1.0f, Plain::A},
        {R"(offline="yes")", false, -1, Kind::Free, false, 1.0f, Plain::A},
        {R"(offline="True")", false, -1, Kind::Free, false, 1.0f, Plain::A},
        {R"(type="Premium")", false, -1, Kind::Free, false, 1.0f, Plain::A},
        {R"(scale="1,5")", false, -1, Kind::Free, false, 1.0f, Plain::A},
    };
    for (const auto& c : cases) {
        std::string text = std::string("<picture ") + c.attrs + "/>";
        Picture p;
        std::string error;
        EXPECT_EQ(Xml::Read(text, p, &error), c.ok) << text << " -> " << error;
        // For a failing row only the reported path is checked; the values in its other columns are
        // never compared.
        if (!c.ok) {
            EXPECT_NE(error.find("/picture/@"), std::string::npos) << error;
            continue;
        }
        EXPECT_EQ(p.category, c.category) << text;
        EXPECT_EQ(p.type, c.type) << text;
        EXPECT_EQ(p.offline, c.offline) << text;
        EXPECT_FLOAT_EQ(p.scale, c.scale) << text;
        EXPECT_EQ(p.plain, c.plain) << text;
    }
}

TEST(XmlTest, ReadsNestedListsAndIsLenientAboutMissingParts) {
    const char* text = R"(<?xml version="1.0"?>
<data>
  <header v="2">Catalogue</header>
  <picture name="1_color" category="1" type="Free" offline="true">
    <tags><tag name="all" order="3"/><tag name="animals"/></tags>
    <note>first</note><note>second</note>
    <unknown a="b"/>
  </picture>
  <picture name="2_color"/>
  <other/>
</data>)";
    Data d;
    std::string error;
    ASSERT_TRUE(Xml::Read(text, d, &error)) << error;
    EXPECT_EQ(d.header.title, "Catalogue");
    EXPECT_EQ(d.header.version, 2);
    EXPECT_EQ(d.comment, "keep");  // missing element keeps the default
    ASSERT_EQ(d.pictures.size(), 2u);
    const Picture& p = *d.pictures[0];
    EXPECT_EQ(p.name, "1_color");
    ASSERT_EQ(p.tags.size(), 2u);
    EXPECT_EQ(p.tags[0].order, 3);
    EXPECT_FALSE(p.tags[1].order);  // missing optional attribute
    EXPECT_EQ(p.notes, (std::vector<std::string>{"first", "second"}));
    const Picture& q = *d.pictures[1];
    EXPECT_EQ(q.name, "2_color");
    EXPECT_EQ(q.category, -1);
    EXPECT_TRUE(q.tags.empty());
}

TEST(XmlTest, ErrorsNameTheirPlaceAndMalformedTextFails) {
    Data d;
    std::string error;
    EXPECT_FALSE(
        Xml::Read(R"(<data><picture/><picture><tags><tag order="x"/></tags></picture></data>)", d, &error));
    // Indices in the path count from zero, so the bad tag inside the second picture is reported
    // under picture[1] and tag[0].
    EXPECT_NE(error.find("/data/picture[1]/tags/tag[0]/@order"), std::string::npos) << error;

    for (const char* bad : {"", "<data>", "<data><picture></data>", "not xml at all"}) {
        // A fresh target for each text, so nothing read from one bad input can influence the next.
        Data e;
        EXPECT_FALSE(Xml::Read(bad, e, &error)) << bad;
        EXPECT_FALSE(error.empty());
    }
}

TEST(XmlTest, WriteThenReadRoundTrips) {
    Data d;
    d.header = {"Title & more", 7};
    d.comment = "c";
    auto p = std::make_shared<Picture>();
    p->name = "3_color";
    p->category = 4;
    p->type = Kind::Ads;
    p->offline = true;
    p->scale = 0.1f;
    p->plain = Plain::B;
    p->tags = {{"all", 2}, {"cats", std::nullopt}};
    // The null entry checks that writing skips empty pointers, so two entries here become one
    // picture element.
    d.pictures = {p, nullptr};

    std::string text = Xml::Write(d, "data");
    // 0.1f has to come out as the short "0.1" and not with its full binary expansion, and Plain::B
    // as 5, since that enum has no registered names.
    EXPECT_NE(
        text.find(R"(<picture name="3_color" category="4" type="Ads" offline="true" scale="0.1" plain="5">)"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find(R"(<tag name="cats" />)"), std::string::npos) << text;

    Data back;
    std::string error;
    ASSERT_TRUE(Xml::Read(text, back, &error)) << error;
    // An ampersand has to be escaped in XML text, so this equality covers both the escaping and
    // its reversal.
    EXPECT_EQ(back.header.title, "Title & more");
    EXPECT_EQ(back.comment, "c");
    ASSERT_EQ(back.pictures.size(), 1u);  // the null entry is not written
    EXPECT_EQ(back.pictures[0]->type, Kind::Ads);
    EXPECT_EQ(back.pictures[0]->tags[0].order, 2);
    EXPECT_FALSE(back.pictures[0]->tags[1].order);
    // Picture defines no equality operator, so the two objects are compared through their written
    // text, which covers every bound field at once. The expected side leaves out the null entry.
    EXPECT_EQ(Xml::Write(back, "data"), Xml::Write(Data{back.header, "c", {p}}, "data"));
}

}  // namespace
}  // namespace engine
