#pragma once
// The colouring scene on the headless game, rendering, with pictures of our own: square regions
// on a dark plate, served as the built-in content of collection 1. No start scene: the scene runs
// on its own with the test picture, as when it is opened directly.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ConfigText.h"
#include "HeadlessGame.h"
#include "engine/core/App.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/platform/ContentPacks.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/coloring/ColoringFreeModeManager.h"
#include "engine/render/Png.h"
#include "game/coloring/FreeModePalette.h"
#include "game/coloring/FreeModePaletteButton.h"
#include "game/coloring/FreeModeFrontMeshesManager.h"
#include "game/coloring/GeneralColoringManager.h"
#include "game/core/GameSessionData.h"
#include "game/scenes/GameProcessState.h"
#include "game/dialogs/DialogHooks.h"
#include "game/dialogs/ExitDialog.h"
#include "game/scenes/ColoringScene.h"
#include "game/utils/CommonUtils.h"

namespace coloring_tests {

using namespace game::coloring;
using engine::Color32;
using engine::Vec2;

// A region in SVG units (1000 x 1000 canvas, 100 units a world unit, y down).
struct Square {
    float x, y, size;
};

inline std::string SquaresSvg(const std::vector<Square>& squares) {
    std::ostringstream s;
    s << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 1000 1000\" width=\"1000\" height=\"1000\">\n";
    for (const Square& q : squares)
        s << "<rect fill=\"#ffffff\" x=\"" << q.x << "\" y=\"" << q.y << "\" width=\"" << q.size << "\" height=\""
          << q.size << "\"/>\n";
    s << "</svg>\n";
    return s.str();
}

// Four regions: two big squares, a small one and a third big one.
inline std::vector<Square> FourSquares() {
    return {{100, 100, 350}, {550, 100, 350}, {100, 600, 150}, {550, 550, 350}};
}

// The centre of a square in world units.
inline Vec2 Centre(const Square& q) {
    return {(q.x + q.size * 0.5f - 500) / 100.0f, (500 - q.y - q.size * 0.5f) / 100.0f};
}

class ColoringSceneTest : public ::testing::Test {
protected:
    static constexpr const char* kPlate = "#202020";
    // Frames are drawn unless a test reads no pixels.
    bool render_ = true;

    void SetUp() override { NewProcess(); }
    void TearDown() override { EndProcess(); }

    void NewProcess() {
        game::scenes::GameProcessState::Reset();
        game_ = std::make_unique<testsupport::HeadlessGame>(render_);
        engine::Screen::SetSize(720, 1280);
        contentDir_ = game_->dataDir() + "/builtin";
        std::filesystem::create_directories(contentDir_ + "/1");
        engine::ContentPacks::Settings settings;
        settings.builtInFolder = contentDir_;
        engine::ContentPacks::Configure(settings);
        // No splashes: the pixel checks read the fills they would cover.
        WriteTestPalettes();
        testsupport::MergeConfig(std::string(R"({"ColoringSceneConfig": {
            "plateColor": ")") + kPlate + R"(",
            "textureTiling": 20,
            "splash": {"burstCount": 0}
        }, "FreeModePaletteConfig": {"palettesFile": ")" + palettesDir_ + R"(/palettes.json"}})");
        game_->app().scenes().RegisterBuilder("ColoringScene", &game::scenes::ColoringScene::Build);
        game_->app().scenes().RegisterBuilder("Menu", [](engine::Scene&) {});
    }

    // The pages the scene opens on (Art page 0): red, blue, a green-to-blue gradient; and a texture
    // page with one checker pattern, its cells large enough to tell apart in small regions.
    void WriteTestPalettes() {
        palettesDir_ = game_->dataDir() + "/palettes";
        std::filesystem::create_directories(palettesDir_);
        std::vector<uint8_t> px(32 * 32 * 4);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                uint8_t v = ((x < 16) != (y < 16)) ? 0 : 255;
                for (int c = 0; c < 3; ++c) px[(y * 32 + x) * 4 + c] = v;
                px[(y * 32 + x) * 4 + 3] = 255;
            }
        auto png = engine::Png::Encode(32, 32, 4, px);
        std::ofstream(palettesDir_ + "/checker.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
        std::ofstream(palettesDir_ + "/palettes.json") << R"({
            "basePalettes": [{"type": 1, "name": "B", "colors": [{"first": [255, 0, 0, 255]}]}],
            "gradientPalettes": [{"type": 2, "name": "G", "colors": [{"first": [0, 255, 0, 255], "second": [0, 0, 255, 255]}]}],
            "artPalettes": [{"type": 3, "name": "A", "colors": [{"first": [255, 0, 0, 255]}, {"first": [0, 0, 255, 255]},
                                                               {"first": [0, 255, 0, 255], "second": [0, 0, 255, 255]}]}],
            "texturePalettes": [{"type": 4, "name": "T", "colors": [{"textureName": "test_checker", "texture": "checker.png"}]}]
        })";
    }

    void EndProcess() {
        game_.reset();
        game::scenes::GameProcessState::Reset();
    }

    // Writes the test picture "1/1_color" and opens the scene on it; true once it is ready.
    bool Open(const std::string& svg) {
        std::ofstream(contentDir_ + "/1/1_color.svg") << svg;
        return Reopen();
    }
    bool Reopen() {
        game_->app().scenes().LoadScene("ColoringScene");
        return game_->RunUntil(
            [] {
                auto* m = GeneralColoringManager::Instance.get();
                return m && m->isStarted();
            },
            5);
    }

    GeneralColoringManager& scene() { return *GeneralColoringManager::Instance.get(); }
    ColoringFreeModeManager& mode() { return *scene().coloringFreeMode.get(); }
    FreeModeFrontMeshesManager& meshes() { return *mode().meshesManager.get(); }
    FreeModePalette& palette() { return *dynamic_cast<FreeModePalette*>(scene().palette.get()); }

    void Run(double seconds) { game_->RunFrames(static_cast<int>(seconds * 60 + 0.5)); }
    // Taps swatch 0..2 of the Art page, or 3: the checker on the texture page (through the texture tool).
    void Pick(int swatch) {
        if (swatch < 3) {
            if (palette().CurrentTool() != ToolType::Fill) palette().OnFillToolClick();
            Run(0.6);
            palette().Swatch(PaletteType::Art, 0, swatch)->Click();
        } else {
            palette().OnTextureToolClick();
            Run(0.6);
            palette().Swatch(PaletteType::Texture, 0, 0)->Click();
        }
    }
    void Fill(Vec2 world, int swatch) {
        Pick(swatch);
        scene().OnTap(world, scene().tapPickOffset);
    }

    // The screen pixel at a world point, as last rendered.
    Color32 PixelAt(Vec2 world) {
        const engine::Image* screen = engine::Renderer::screen();
        EXPECT_NE(screen, nullptr);
        if (!screen) return {};
        engine::Vec3 p = scene().mainCamera->WorldToScreenPoint({world.x, world.y, 0});
        int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
        if (x < 0 || y < 0 || x >= screen->width() || y >= screen->height()) return {};
        return screen->At(x, y);
    }

    static Color32 Hex(const char* html) { return game::utils::CommonUtils::ParseHtmlToColor32(html); }

    testsupport::HeadlessGame& headless() { return *game_; }
    std::unique_ptr<testsupport::HeadlessGame> game_;
    std::string contentDir_;
    std::string palettesDir_;
};

}  // namespace coloring_tests
