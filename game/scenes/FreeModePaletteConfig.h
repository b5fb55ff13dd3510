#pragma once
// Layout of the free-mode palette panel, read from "FreeModePaletteConfig" (canvas units, colours
// "#RRGGBB" or "#RRGGBBAA", label texts as localisation terms).
#include <string>
#include <vector>

namespace game::scenes {

struct FreeModePaletteConfig {
    // The palette pages; relative to the assets folder unless absolute.
    std::string palettesFile = "palettes/palettes.json";
    // The bottom panel, from the screen's bottom: the banner's space, the pages, the strip, the tabs
    // and the tools. Its height is the main camera's viewport bottom.
    float bannerSpace = 110;
    float pagesHeight = 170;
    float stripHeight = 56;
    float tabsHeight = 54;
    float toolsHeight = 80;
    std::string panelColor = "#22223B";
    std::string lineColor = "#4A4E69";

    float swatchSize = 66;
    float swatchSpacing = 10;
    float centerOuterSize = 26;
    float centerInnerSize = 14;
    std::string centerOuterColor = "#FFFFFF";
    std::string centerInnerColor = "#22223B";

    // The panel's width at the reference resolution, and the step between strip cells.
    float referenceWidth = 720;
    float cellWidth = 250;
    // How fast a strip snaps to its cell: it follows the pages once they settle, so it should be quick.
    float stripSnapSpeed = 16;
    float cellImageWidth = 56;
    float cellImageHeight = 34;
    float cellSelectGrow = 150;
    float cellWideSelectGrow = 100;
    float cellSideStep = 70;
    float cellWideSideStep = 50;
    int cellFontSize = 20;
    std::string cellTextColor = "#FFFFFF";
    std::string cellOutlineColor = "#22223B";
    float cellOutlineWidth = 1.5f;

    int tabFontSize = 24;
    std::string tabSelectedColor = "#FFD166";
    std::string tabDeselectedColor = "#9F9F9F";
    std::vector<std::string> tabTerms{"Palette/MyColors", "Palette/Base", "Palette/Gradient", "Palette/Art"};
    float tabSpacing = 4;
    // The My Colors tab on a phone: only its icon (a two-colour disc) until it is chosen.
    float tabIconSize = 34;
    float tabIconWidth = 72;
    std::string tabIconColorFrom = "#F4A261";
    std::string tabIconColorTo = "#9D4EDD";
    // On a phone the row grows by this while My Colors is chosen (it stands inset by half of it on
    // each side otherwise); the tab widens to its label's width times the factor.
    float myColorsContentWidth = 240;
    float phoneSelectedWidthFactor = 1.5f;
    // On a tablet: the My Colors tab's width from its label, and the row's side padding.
    float tabletWidthFactor = 1.35f;
    float wideTabletPadding = 150;
    float slimTabletPadding = 50;
    // On a tablet the strips stretch sideways; their labels and pattern pictures are scaled back.
    float stripsTabletScaleX = 1.5f;
    float cellTabletLabelScaleX = 0.75f;
    float cellTabletTextureScaleY = 1.5f;

    float toolWidth = 108;
    float toolSpacing = 8;
    int toolFontSize = 22;
    std::string toolColor = "#4A4E69";
    std::string toolActiveColor = "#F4A261";
    std::string toolTextColor = "#FFFFFF";
    // Fill, Brush, Eraser, Texture, Pipette, Undo.
    std::vector<std::string> toolTerms{"Palette/Fill",    "Palette/Brush",   "Palette/Eraser",
                                       "Palette/Texture", "Palette/Pipette", "Palette/Undo"};

    // The brush sizes slide in from the left above the panel for the brush and the eraser.
    float sizeButton = 60;
    float sizeSpacing = 10;
    std::string sizePanelColor = "#22223BE6";
    std::string sizeDotColor = "#FFFFFF";
    std::string sizeActiveColor = "#F4A261";

    // Canvas match by device class.
    float phoneMatch = 0;
    float tabletMatch = 1;

    static inline auto Fields();  // in game/scenes/SceneConfigsRead.cpp

    float PanelHeight() const { return bannerSpace + pagesHeight + stripHeight + tabsHeight + toolsHeight; }
};

}  // namespace game::scenes
