#pragma once
// The real menu on the headless game after a real start-up against the fake data host: helpers to
// find its pager, pages and cells, and to tap and drag like a player.
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VirtualList.h"
#include "game/menu/CategoriesGridAdapter.h"
#include "game/menu/CategoriesManager.h"
#include "game/menu/CategoryGridAdapter.h"
#include "game/menu/CategoryVH.h"
#include "game/menu/ImageCellVH.h"
#include "game/menu/MenuSessionData.h"
#include "tests/game/startup/StartupFixture.h"

namespace menu_tests {

using game::menu::CategoriesGridAdapter;
using game::menu::CategoryGridAdapter;
using game::menu::CategoryVH;
using game::menu::ImageCellVH;
using game::menu::MenuSessionData;

class MenuFixture : public startup_tests::StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        ServeCatalogue();
        UseHosts(host.HostName());
    }

    template <class T>
    T* InMenu() {
        auto* scene = headless().app().scenes().GetScene("Menu");
        if (!scene) return nullptr;
        for (auto* root : scene->Roots())
            if (auto* t = root->GetComponentInChildren<T>(true)) return t;
        return nullptr;
    }
    CategoriesGridAdapter* Pager() { return InMenu<CategoriesGridAdapter>(); }
    // Starts the game and waits for the menu with its pages, the splash gone.
    void OpenMenu() {
        Launch();
        ASSERT_TRUE(PumpToSplashGone());
        ASSERT_TRUE(Pump([&] { return Pager() && Pager()->pagesInserted(); }));
        PumpSeconds(0.5);
    }
    CategoryVH* PageView(int page) {
        auto* p = Pager();
        engine::Node* n = p && p->list ? p->list->CellAt(page) : nullptr;
        return n ? n->GetComponent<CategoryVH>() : nullptr;
    }
    CategoryGridAdapter* Grid(int page) {
        auto* v = PageView(page);
        return v ? v->grid.get() : nullptr;
    }
    ImageCellVH* Cell(int page, int index) {
        auto* g = Grid(page);
        engine::Node* n = g && g->grid ? g->grid->CellAt(index) : nullptr;
        return n ? n->GetComponent<ImageCellVH>() : nullptr;
    }
    // The screen point at the centre of a cell.
    engine::Vec2 ScreenCentre(ImageCellVH* cell) {
        auto* rt = cell->node()->GetComponent<engine::ui::RectTransform>();
        engine::Rect r = rt->UiRect();
        return {r.x + r.width / 2, float(engine::Screen::Height()) - (r.y + r.height / 2)};
    }
    // Taps a cell once its preview is in (a loading cell's overlay holds the taps).
    void TapCell(ImageCellVH* cell) {
        engine::Vec2 p = ScreenCentre(cell);
        ASSERT_TRUE(Pump([&] { return PreviewUnder(p); }));
        TapAt(p);
    }
    void TapAt(engine::Vec2 p) {
        engine::Input::FingerDown(0, p);
        Step();
        engine::Input::FingerUp(0, p);
        Step();
    }
    void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 12) {
        engine::Input::FingerDown(0, from);
        Step();
        for (int i = 1; i <= frames; ++i) {
            engine::Input::FingerMove(0, engine::Vec2::Lerp(from, to, float(i) / frames));
            Step();
        }
        engine::Input::FingerUp(0, to);
        Step();
    }
    bool InScene(const std::string& name) { return headless().app().scenes().IsLoaded(name); }
};

}  // namespace menu_tests
