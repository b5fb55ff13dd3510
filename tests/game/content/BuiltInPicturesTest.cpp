// The built-in pictures and catalogue as shipped in assets/: every picture imports into the layers its
// generator (scripts/make_pictures.py) made, and the catalogue names only pictures that exist.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/vector/SvgImporter.h"

namespace {

namespace fs = std::filesystem;

// Pixels per unit: 800 pixels become 8 units, and one square unit is 10,000 square pixels. It has
// to match what a default SvgImporter uses, because the tests pass no options.
constexpr double kPpu = 100;  // SvgImportOptions default, as in assets/config/VectorConfig.json

fs::path Assets() { return fs::path(VELMO_SOURCE_DIR) / "assets"; }

// One record of regions.json. Sizes are in pixels and regionArea is in square pixels, unlike the
// imported picture, which is in units.
struct Expected {
    int collectionId = 0;
    std::string name;
    int width = 0, height = 0;
    size_t regions = 0;
    double regionArea = 0;
};

// Returns an empty list when the file is missing, is not valid JSON or has no "pictures" entry.
// Callers have to notice that themselves, since a loop over no records passes.
std::vector<Expected> ReadCounts() {
    std::ifstream in(Assets() / "content" / "regions.json");
    // The last argument turns exceptions off, so a parse error comes back as a discarded document.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    std::vector<Expected> out;
    if (doc.is_discarded()) return out;
    for (const auto& p : doc["pictures"]) {
        Expected e;
        e.collectionId = p["collectionId"];
        e.name = p["name"];
        e.width = p["width"];
        e.height = p["height"];
        e.regions = p["regions"];
        e.regionArea = p["regionArea"];
        out.push_back(e);
    }
    return out;
}

// The weights add up to 1, so white gives 1 and black gives 0 for channels between 0 and 1.
float Luma(const engine::Color& c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

class BuiltInPicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetStdout(false);
        counts = ReadCounts();
        // Guards against an empty or cut list, with which the loop over the pictures would check
        // little or nothing and still pass. TearDown runs even when this fails, so log output is
        // switched on again.
        ASSERT_GE(counts.size(), 16u) << "assets/content/regions.json missing or short";
    }
    void TearDown() override { engine::Log::SetStdout(true); }
    std::vector<Expected> counts;
};

TEST_F(BuiltInPicturesTest, EveryPictureImportsWithTheRegionsItWasMadeWith) {
    for (const Expected& e : counts) {
        SCOPED_TRACE(std::to_string(e.collectionId) + "/" + e.name);
        fs::path svg = Assets() / "content" / std::to_string(e.collectionId) / (e.name + ".svg");
        // A new importer and picture for each file keep warnings and layers from carrying over.
        engine::SvgImporter importer;
        engine::VectorPicture pic;
        ASSERT_TRUE(importer.ImportFile(svg.string(), pic)) << importer.Error();
        EXPECT_EQ(importer.WarningCount(), 0u);

        // One layer per region and nothing else: the scene draws the plate behind the picture.
        ASSERT_EQ(pic.layers.size(), e.regions);
        // The canvas is centred on the origin: a picture 800 pixels wide spans -4 to 4 units.
        EXPECT_NEAR(pic.canvas.width, e.width / kPpu, 1e-4);
        EXPECT_NEAR(pic.canvas.height, e.height / kPpu, 1e-4);
        EXPECT_NEAR(pic.canvas.center().x, 0.0, 1e-4);
        EXPECT_NEAR(pic.canvas.center().y, 0.0, 1e-4);

        // Converted before multiplying, so the product is not computed in int.
        const double canvasArea = double(e.width) * e.height;
        double sum = 0;
        for (size_t i = 0; i < pic.layers.size(); ++i) {
            const auto& layer = pic.layers[i];
            // Fatal, because the first shape is read right after it.
            ASSERT_EQ(layer.shapes.size(), 1u) << "layer " << i;
            const engine::VectorShape& s = layer.shapes[0];
            EXPECT_GT(s.Area(), 0.0) << "layer " << i;
            // Pure yellow passes with 0.886, while pure green fails with 0.587.
            EXPECT_GT(Luma(s.fill), 0.8f) << "layer " << i << " must be light";
            // Two opposite corners are enough, since the bounds and the canvas are both
            // axis-aligned rectangles.
            EXPECT_TRUE(pic.canvas.Contains(s.bounds.min()) && pic.canvas.Contains(s.bounds.max()))
                << "layer " << i << " leaves the canvas";
            // Back to square pixels for the comparison with the generator's figure: 0.5 square
            // units add 5,000.
            sum += s.Area() * kPpu * kPpu;
        }
        // Holes subtracted and arcs flattened as written: the regions' area matches the generator's.
        EXPECT_NEAR(sum, e.regionArea, e.regionArea * 2e-3);
        // At least 3% of the canvas must stay uncovered: on 1000 by 1000 pixels the regions may
        // total just under 970,000.
        EXPECT_LT(sum, canvasArea * 0.97) << "no room left for the line art";
    }
}

// The tag and picture files are checked as a pair, because pictures refer to tags by title and to
// categories by id.
struct CatalogueFiles {
    const char* tags;
    const char* data;
};

class BuiltInCatalogueTest : public ::testing::TestWithParam<CatalogueFiles> {};

// Reads the tags first to collect the titles and category ids, then checks each picture against
// them and against the files on disk.
TEST_P(BuiltInCatalogueTest, NamesOnlyExistingPicturesAndCategories) {
    pugi::xml_document tags, data;
    ASSERT_TRUE(tags.load_file((Assets() / "data" / GetParam().tags).c_str()));
    ASSERT_TRUE(data.load_file((Assets() / "data" / GetParam().data).c_str()));

    std::vector<std::string> titles;
    std::map<int, std::string> byId;
    for (pugi::xml_node t : tags.child("tags").children("tag")) {
        titles.push_back(t.text().get());
        // emplace reports false when the id is already taken. A missing categoryId reads as 0, so
        // two tags without one collide as well.
        EXPECT_TRUE(byId.emplace(t.attribute("categoryId").as_int(), t.text().get()).second)
            << "categoryId used twice: " << t.attribute("categoryId").as_int();
        // An absent attribute also reads as an empty string, so this catches missing and blank
        // translations alike.
        for (const char* lang : {"en", "ru", "es", "pt"}) EXPECT_STRNE(t.attribute(lang).value(), "") << lang;
    }
    // The pager's fixed first pages.
    ASSERT_GE(titles.size(), 8u);
    EXPECT_EQ((std::vector<std::string>(titles.begin(), titles.begin() + 4)),
              (std::vector<std::string>{"all", "my", "community", "offline"}));
    // A set drops duplicates, so equal sizes mean unique titles. Pictures name their tags by
    // title, and a repeated one would be ambiguous.
    EXPECT_EQ(std::set<std::string>(titles.begin(), titles.end()).size(), titles.size());

    // Keyed by collection and name together; the same name in two collections is caught separately
    // at the end.
    std::set<std::pair<int, std::string>> seen;
    int free = 0, ads = 0, offline = 0, fresh = 0;
    for (pugi::xml_node p : data.child("data").children("picture")) {
        const std::string name = p.attribute("name").value();
        const int collection = p.attribute("category").as_int();
        SCOPED_TRACE(std::to_string(collection) + "/" + name);
        EXPECT_TRUE(seen.emplace(collection, name).second) << "listed twice";
        EXPECT_NE(name.find("_color"), std::string::npos);
        // Collection 1 with the name 1_color needs content/1/1_color.svg here and
        // content/Previews/1/1_color.png below.
        EXPECT_TRUE(fs::exists(Assets() / "content" / std::to_string(collection) / (name + ".svg")));
        EXPECT_TRUE(fs::exists(Assets() / "content" / "Previews" / std::to_string(collection) / (name + ".png")));
        // The collection's category carries its id, so the collection name resolves.
        ASSERT_TRUE(byId.count(collection));

        const std::string type = p.attribute("type").value();
        EXPECT_TRUE(type == "Free" || type == "Ads") << type;
        // A bool adds 0 or 1, so these lines count the pictures of each kind.
        free += type == "Free";
        ads += type == "Ads";
        offline += p.attribute("offline").as_bool();
        fresh += p.attribute("new").as_bool();

        bool inAll = false, inOwn = false;
        for (pugi::xml_node t : p.child("tags").children("tag")) {
            const std::string tag = t.attribute("name").value();
            EXPECT_NE(std::find(titles.begin(), titles.end(), tag), titles.end()) << "unknown tag " << tag;
            inAll |= tag == "all";
            // Indexing the map would insert an empty title for an unknown id; the ASSERT before
            // this loop rules that out.
            inOwn |= tag == byId[collection];
            // Holds in one direction only: the tag requires the attribute, but a picture may have
            // the attribute without the tag.
            if (tag == "offline") {
                EXPECT_TRUE(p.attribute("offline").as_bool());
            }
        }
        // Each picture must be listed under "all" and under its own category.
        EXPECT_TRUE(inAll && inOwn);
    }
    EXPECT_TRUE(seen.count({1, "1_color"})) << "the colouring scene's test picture";
    // Brush strokes are filed by picture name alone, so no name may appear in two collections.
    std::set<std::string> names;
    // 1/1_color and 2/1_color would both pass the pair check above, but the second one fails here.
    for (const auto& [collection, name] : seen) EXPECT_TRUE(names.insert(name).second) << name << " used twice";
    EXPECT_GT(free, 0);
    EXPECT_GT(ads, 0);
    EXPECT_GT(offline, 0);
    EXPECT_GT(fresh, 0);
}

// The index picks the name: the first pair is "Shipped" and any other is "Test". A third pair
// would need a name of its own, since test names must be unique.
INSTANTIATE_TEST_SUITE_P(Files, BuiltInCatalogueTest,
                         ::testing::Values(CatalogueFiles{"my_tags.xml", "my_data_android.xml"},
                                           CatalogueFiles{"my_tags_test.xml", "my_data_test.xml"}),
                         [](const auto& info) { return info.index == 0 ? "Shipped" : "Test"; });

TEST(BuiltInCatalogueListTest, ListsEveryBuiltInPicture) {
    pugi::xml_document data;
    ASSERT_TRUE(data.load_file((Assets() / "data" / "my_data_android.xml").c_str()));
    std::set<std::string> listed;
    for (pugi::xml_node p : data.child("data").children("picture"))
        listed.insert(std::string(p.attribute("category").value()) + "/" + p.attribute("name").value());
    std::set<std::string> onDisk;
    // The set is filled from regions.json, not from a directory listing. That the files exist is
    // covered by BuiltInPicturesTest, which imports each recorded picture.
    for (const auto& e : ReadCounts()) onDisk.insert(std::to_string(e.collectionId) + "/" + e.name);
    // Equality works both ways: a picture missing from the catalogue fails, and so does a
    // catalogue entry without a record.
    EXPECT_EQ(listed, onDisk);
}

}  // namespace
