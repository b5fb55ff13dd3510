// Every built-in picture drawn at 360x640 against a committed reference image. The pictures are
// fixed copies under pictures/, so changes to the shipped artwork do not move the references; only
// a change in what the renderer draws does. Pixels whose 3x3 neighbourhood in the reference is one
// colour must match exactly; the others lie on an edge and may differ by one coverage step (16/255)
// per channel, as anti-aliasing with 16 samples a pixel allows.
//
// VELMO_WRITE_REFERENCES=1 rewrites the references from the current renderer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/platform/Files.h"
#include "engine/render/Png.h"
#include "engine/render/Camera.h"
#include "engine/platform/ImageFile.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderWorkers.h"
#include "engine/vector/SvgImporter.h"
#include "engine/vector/VectorRenderer.h"
#include "support/Shots.h"

namespace engine {
namespace {

constexpr int kW = 360, kH = 640;
constexpr int kEdgeTolerance = 16;

std::string PicturesDir() {
    return std::string(VELMO_TESTS_DIR) + "/engine/vector/pictures";
}

std::vector<std::string> PictureNames() {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(PicturesDir()))
        if (e.path().extension() == ".svg") names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The picture fitted to the screen as the colouring scene frames it, over a white clear colour.
Image Render(const VectorPicture& picture) {
    Screen::SetSize(kW, kH);
    Renderer::Invalidate();
    Node* cn = Node::Create("camera");
    cn->SetLocalPosition({0, 0, -10});
    Camera* cam = cn->AddComponent<Camera>();
    const float aspect = static_cast<float>(kW) / kH;
    cam->SetOrthographicSize(std::max(picture.canvas.height * 0.5f, picture.canvas.width * 0.5f / aspect));
    cam->SetBackgroundColor(Color::White());
    Node* pn = Node::Create("picture");
    pn->SetLocalPosition({-picture.canvas.center().x, -picture.canvas.center().y, 0});
    pn->AddComponent<VectorRenderer>(std::make_shared<VectorPicture>(picture));
    Image screen;
    Renderer::RenderFrame(screen);
    return screen;
}

bool Uniform3x3(const Image& img, int x, int y) {
    const Color32 c = img.At(x, y);
    for (int j = std::max(0, y - 1); j <= std::min(img.height() - 1, y + 1); ++j)
        for (int i = std::max(0, x - 1); i <= std::min(img.width() - 1, x + 1); ++i)
            if (!(img.At(i, j) == c)) return false;
    return true;
}

TEST(PictureReferenceTest, BuiltInPicturesMatchTheirReferences) {
    Log::SetStdout(false);
    const bool write = std::getenv("VELMO_WRITE_REFERENCES") != nullptr;
    const std::vector<std::string> names = PictureNames();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        App app;
        auto svg = Files::ReadBytes(PicturesDir() + "/" + name + ".svg");
        ASSERT_TRUE(svg.has_value());
        SvgImporter importer;
        VectorPicture picture;
        ASSERT_TRUE(importer.Import(std::string_view(reinterpret_cast<const char*>(svg->data()), svg->size()),
                                    picture))
            << importer.Error();
        const Image got = Render(picture);
        ASSERT_EQ(got.width(), kW);
        const std::string refPath = PicturesDir() + "/" + name + ".png";
        if (write) {
            ASSERT_TRUE(ImageFile::SavePng(got, refPath, false));
            continue;
        }
        auto bytes = Files::ReadBytes(refPath);
        ASSERT_TRUE(bytes.has_value()) << "no reference; VELMO_WRITE_REFERENCES=1 makes one";
        PngImage png = Png::Decode(*bytes);
        ASSERT_TRUE(png.Ok()) << png.error;
        Image ref;
        ASSERT_TRUE(ref.LoadRGBA8(png.width, png.height, png.pixels.data(), png.pixels.size()));
        ASSERT_EQ(ref.width(), kW);
        ASSERT_EQ(ref.height(), kH);

        int interiorOff = 0, edgeOff = 0, worst = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const Color32 a = got.At(x, y), b = ref.At(x, y);
                const int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
                if (d == 0) continue;
                worst = std::max(worst, d);
                if (Uniform3x3(ref, x, y))
                    ++interiorOff;
                else if (d > kEdgeTolerance)
                    ++edgeOff;
            }
        EXPECT_EQ(interiorOff, 0) << "interior pixels differ (largest difference " << worst << ")";
        EXPECT_EQ(edgeOff, 0) << "edge pixels differ by more than " << kEdgeTolerance << " (largest " << worst
                              << ")";
        if (interiorOff || edgeOff) testsupport::SaveShot(got, "picture-" + name + ".png");
    }
}

}  // namespace
}  // namespace engine
