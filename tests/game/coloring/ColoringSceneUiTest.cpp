// The colouring scene's UI by device class on the fake clock: the zoom-out button follows the
// camera's zoom and zooms it out; the kind tabs and the strips take their phone and tablet shapes,
// and the phone's My Colors tab widens and shrinks back.
#include <cmath>

#include "ColoringSceneFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/coloring/CustomTouchCamera.h"
#include "game/coloring/GeneralUiManager.h"
#include "game/coloring/SubtypePaletteCell.h"
#include "game/coloring/SubtypePaletteSwitcher.h"
#include "game/coloring/SwitchSubtypePaletteManager.h"
#include "game/coloring/SwitchTypePaletteManager.h"
#include "game/coloring/TypePaletteButton.h"

using namespace coloring_tests;
using engine::ui::RectTransform;

namespace {

RectTransform* RectOf(const engine::Component* c) {
    return c->GetComponent<RectTransform>();
}

// A tap on a UI element, through the pointer events (screen pixels from the top left).
void TapOn(const engine::Component* c) {
    engine::Rect r = RectOf(c)->UiRect();
    Vec2 p{r.x + r.width * 0.5f, float(engine::Screen::Height()) - (r.y + r.height * 0.5f)};
    engine::Input::FingerDown(0, p);
    engine::Input::FingerUp(0, p);
}

}  // namespace

class ColoringSceneUiTest : public ColoringSceneTest {
protected:
    GeneralUiManager& ui() { return *scene().uiManager.get(); }
    engine::Node* zoomButton() { return ui().zoomOutButton->node(); }
    SwitchTypePaletteManager& bar() { return *palette().switchTypeManager.get(); }
    TypePaletteButton& myColorsTab() { return *bar().myColorsTypeButton.get(); }
    float TabWidth(TypePaletteButton& tab) { return RectOf(&tab)->rect().width; }
    float LabelAlpha(TypePaletteButton& tab) { return tab.text->color().a; }
    // The width the tab bar's band gives the row when it does not grow.
    float BandWidth() { return RectOf(&bar())->rect().width; }
    float RowWidth() { return bar().content->rect().width; }
};

TEST_F(ColoringSceneUiTest, TheZoomOutButtonShowsWhileZoomedInAndZoomsTheCameraOut) {
    ASSERT_TRUE(Open(SquaresSvg(FourSquares())));
    CustomTouchCamera& cam = *scene().touchCamera.get();
    engine::Camera& view = *scene().mainCamera.get();
    EXPECT_FALSE(zoomButton()->activeInHierarchy());

    // A little zoom (within 0.1 of the limit) leaves it hidden; a real one shows it.
    cam.AnimateTo(cam.position(), cam.camZoomMax - 0.05f, 0.1f);
    Run(0.5);
    EXPECT_FALSE(zoomButton()->activeInHierarchy());
    engine::Input::MouseMove({360, 500});
    engine::Input::MouseWheel(3);
    Run(1);
    ASSERT_LT(view.orthographicSize(), cam.camZoomMax - 0.1f);
    EXPECT_TRUE(zoomButton()->activeInHierarchy());

    // A tap on it zooms all the way out to the start position, and it hides again.
    int clicks = 0;
    ui().zoomOutButton->onClick.Add([&] { ++clicks; });
    TapOn(ui().zoomOutButton.get());
    Run(3);
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(view.orthographicSize(), cam.camZoomMax);
    EXPECT_EQ(cam.position(), cam.StartPosition());
    EXPECT_FALSE(zoomButton()->activeInHierarchy());

    // The finish hides it at once, zoomed in or not.
    engine::Input::MouseWheel(3);
    Run(1);
    ASSERT_TRUE(zoomButton()->activeInHierarchy());
    scene().FinishLevel();
    EXPECT_FALSE(zoomButton()->activeInHierarchy());
}

TEST_F(ColoringSceneUiTest, TabsAndStripsTakeTheShapeOfTheDeviceClass) {
    struct Case {
        const char* name;
        int width, height;
        bool tablet;
        float padding;       // the row's side padding
        float myColorsGrow;  // how much the row grows while My Colors is chosen
        float myColorsWidthFactor;
        float stripScaleX, labelScaleX, patternScaleY;
    } cases[] = {
        {"phone", 1080, 1920, false, 0, 240, 1.5f, 1, 1, 1},
        {"wide tablet", 1536, 2048, true, 150, 0, 1.35f, 1.5f, 0.75f, 1.5f},
        {"slim tablet", 1200, 1920, true, 50, 0, 1.35f, 1.5f, 0.75f, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EndProcess();
        NewProcess();
        engine::Screen::SetSize(c.width, c.height);
        ASSERT_TRUE(Open(SquaresSvg(FourSquares())));
        Run(1);
        const float label = myColorsTab().text->PreferredWidth();
        ASSERT_GT(label, 0);

        // Art chosen: the phone's row stands inset by half its growth and My Colors is its icon.
        auto* layout = bar().horizontalLayout.get();
        EXPECT_FLOAT_EQ(layout->padding.left, c.padding);
        EXPECT_FLOAT_EQ(layout->padding.right, c.padding);
        EXPECT_NEAR(RowWidth(), BandWidth() - c.myColorsGrow, 0.5f);
        if (c.tablet) {
            EXPECT_NEAR(TabWidth(myColorsTab()), label * c.myColorsWidthFactor, 0.5f);
            EXPECT_FLOAT_EQ(LabelAlpha(myColorsTab()), 1);
        } else {
            EXPECT_NEAR(TabWidth(myColorsTab()), myColorsTab().layoutElement->preferredWidth, 0.5f);
            EXPECT_LT(TabWidth(myColorsTab()), label);
            EXPECT_FLOAT_EQ(LabelAlpha(myColorsTab()), 0);
        }

        // My Colors chosen: the phone's row grows to the band and the tab to its label times 1.5.
        palette().OnMyColorsPaletteClick();
        Run(1);
        EXPECT_NEAR(RowWidth(), BandWidth(), 0.5f);
        EXPECT_NEAR(TabWidth(myColorsTab()), label * c.myColorsWidthFactor, 0.5f);
        EXPECT_FLOAT_EQ(LabelAlpha(myColorsTab()), 1);

        // The strips stretch on a tablet; their labels narrow back and the pattern grows taller.
        auto& router = *palette().switchSubtypeManager.get();
        EXPECT_FLOAT_EQ(router.node()->localScale().x, c.stripScaleX);
        EXPECT_FLOAT_EQ(router.node()->localScale().y, 1);
        auto* cell = router.textureSwitcher->content->node()->GetComponentInChildren<SubtypePaletteCell>(true);
        ASSERT_TRUE(cell);
        EXPECT_FLOAT_EQ(cell->_text->node()->localScale().x, c.labelScaleX);
        auto* pattern = cell->_rectImage->node()->child(0);
        EXPECT_FLOAT_EQ(pattern->localScale().x, 1);
        EXPECT_FLOAT_EQ(pattern->localScale().y, c.patternScaleY);
        // The first cell of a flat strip has no pattern picture to stretch.
        auto* baseCell = router.baseSwitcher->content->node()->GetComponentInChildren<SubtypePaletteCell>(true);
        EXPECT_FLOAT_EQ(baseCell->_text->node()->localScale().x, c.labelScaleX);
    }
}

TEST_F(ColoringSceneUiTest, OnAPhoneTheMyColorsTabWidensWhenChosenAndShrinksBackToItsIcon) {
    engine::Screen::SetSize(1080, 1920);
    ASSERT_TRUE(Open(SquaresSvg(FourSquares())));
    Run(1);
    TypePaletteButton& tab = myColorsTab();
    const float icon = TabWidth(tab);
    const float wide = tab.text->PreferredWidth() * 1.5f;
    ASSERT_GT(wide, icon);

    // The other tabs go dark first (a quarter second), then the tab widens as its label fades in.
    palette().OnMyColorsPaletteClick();
    float last = icon;
    bool grew = false, shrank = false;
    for (int frame = 0; frame < 60; ++frame) {
        Run(1.0 / 60);
        const float w = TabWidth(tab);
        shrank = shrank || w < last - 1e-3f;
        grew = grew || w > icon + 1;
        last = w;
        if (frame < 12) {
            EXPECT_NEAR(w, icon, 0.5f) << frame;
        }
    }
    EXPECT_TRUE(grew);
    EXPECT_FALSE(shrank);
    EXPECT_NEAR(TabWidth(tab), wide, 0.5f);
    EXPECT_NEAR(bar().content->sizeDelta().x, 240, 1e-3f);
    EXPECT_FLOAT_EQ(LabelAlpha(tab), 1);
    EXPECT_TRUE(tab.selected());

    // Another kind: back to the icon, the label transparent, the row at its place.
    palette().OnBasePaletteClick();
    Run(1);
    EXPECT_NEAR(TabWidth(tab), icon, 0.5f);
    EXPECT_FLOAT_EQ(LabelAlpha(tab), 0);
    EXPECT_NEAR(bar().content->sizeDelta().x, 0, 1e-3f);
    EXPECT_FALSE(tab.selected());
    EXPECT_TRUE(bar().baseTypeButton->selected());
}
