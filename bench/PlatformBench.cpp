// Costs of the file formats on sizes the game meets: a paint texture saved as PNG, the progress
// file as JSON and the picture catalogue as XML.
#include <benchmark/benchmark.h>

#include "engine/platform/Fields.h"
#include "engine/platform/Json.h"
#include "engine/render/Png.h"
#include "engine/platform/Xml.h"

namespace {

// Times PNG, JSON and XML handling on generated data. The structs describe their members in static
// tuples, one set for XML and one for JSON, while MakeCatalogue and Texture produce the same
// content on every run, so results can be compared. Work done ahead of a state loop, such as
// encoding the input of a decoder, stays out of the measured time.
struct BenchTag {
    std::string name;
    std::optional<int> order;
    static auto XmlFields() {
        return std::tuple{engine::XmlAttr("name", &BenchTag::name),
                          engine::XmlAttr("order", &BenchTag::order)};
    }
};
// MakeCatalogue fills this by position, so reordering the members means reordering its initialiser
// too.
struct BenchPicture {
    std::string name;
    int category = 0;
    bool offline = false;
    float progress = 0;
    std::vector<BenchTag> tags;
    // progress is left out here and tags is left out of Fields, so the two formats carry different
    // parts of a picture.
    static auto XmlFields() {
        return std::tuple{engine::XmlAttr("name", &BenchPicture::name),
                          engine::XmlAttr("category", &BenchPicture::category),
                          engine::XmlAttr("offline", &BenchPicture::offline),
                          engine::XmlList("tags", "tag", &BenchPicture::tags)};
    }
    static auto Fields() {
        return std::tuple{engine::Field("name", &BenchPicture::name),
                          engine::Field("category", &BenchPicture::category),
                          engine::Field("offline", &BenchPicture::offline),
                          engine::Field("progress", &BenchPicture::progress)};
    }
};
struct BenchCatalogue {
    std::vector<BenchPicture> pictures;
    static auto XmlFields() { return std::tuple{engine::XmlList("", "picture", &BenchCatalogue::pictures)}; }
    static auto Fields() { return std::tuple{engine::Field("pictures", &BenchCatalogue::pictures)}; }
};

// For i = 14 the entry is "14_color", category 2, not offline, progress 0.14. One tag has an order
// and the other has none, so both states of the optional occur.
BenchCatalogue MakeCatalogue(int n) {
    BenchCatalogue c;
    for (int i = 0; i < n; ++i)
        c.pictures.push_back({std::to_string(i) + "_color",
                              i % 12,
                              i % 3 == 0,
                              i * 0.01f,
                              {{"all", i}, {"animals", std::nullopt}}});
    return c;
}

std::vector<uint8_t> Texture(int size) {
    std::vector<uint8_t> px(static_cast<size_t>(size) * size * 4);
    // A 1024-pixel row is 4096 bytes, over which i * 31 repeats exactly in its low byte; the
    // shifted term makes neighbouring rows differ.
    for (size_t i = 0; i < px.size(); ++i) px[i] = static_cast<uint8_t>((i * 31) ^ (i >> 9));
    return px;
}

void BM_PngEncodeTexture(benchmark::State& state) {
    const int size = 1024;
    auto px = Texture(size);
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::Png::Encode(size, size, 4, px, state.range(0) != 0));
}
BENCHMARK(BM_PngEncodeTexture)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_PngDecodeTexture(benchmark::State& state) {
    const int size = 1024;
    auto png = engine::Png::Encode(size, size, 4, Texture(size), true);
    for (auto _ : state) benchmark::DoNotOptimize(engine::Png::Decode(png));
}
BENCHMARK(BM_PngDecodeTexture)->Unit(benchmark::kMillisecond);

void BM_JsonProgressRoundTrip(benchmark::State& state) {
    auto c = MakeCatalogue(2000);
    for (auto _ : state) {
        // A new object for each pass, so a read does not start from the previous result.
        BenchCatalogue back;
        engine::Json::Read(engine::Json::Write(c), back);
        benchmark::DoNotOptimize(back);
    }
}
BENCHMARK(BM_JsonProgressRoundTrip)->Unit(benchmark::kMillisecond);

void BM_XmlCatalogueRead(benchmark::State& state) {
    // Written once before the loop: unlike the JSON round trip, only reading is timed.
    std::string text = engine::Xml::Write(MakeCatalogue(2000), "data");
    for (auto _ : state) {
        BenchCatalogue back;
        engine::Xml::Read(text, back);
        benchmark::DoNotOptimize(back);
    }
}
BENCHMARK(BM_XmlCatalogueRead)->Unit(benchmark::kMillisecond);

}  // namespace
