#pragma once
// Wires the pager to data and layout: pages are built on the remote data updater's first pass,
// refresh buttons follow its online passes, a catalogue update rebuilds the catalogue pages, and
// the pager fits between the screen's top inset and the banner.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class RectTransform;
}

namespace game::menu {

class CategoriesGridAdapter;

class CategoriesManager : public engine::Component {
public:
    static constexpr const char* TAG = "[Categories] ";

    engine::Ref<CategoriesGridAdapter> categoriesGridAdapter;
    engine::Ref<engine::ui::RectTransform> rect;       // this manager's rectangle
    engine::Ref<engine::ui::RectTransform> pagerRect;  // the pager's
    // Canvas scale factor for the current screen; 1 when unset.
    std::function<float()> canvasScale;
    float androidCoefficient = 1.0f;
    float iosCoefficient = 0.5f;
    // Banner factor by device class: phone, slim tablet, wide tablet.
    float phoneBannerFactor = 1.0f, slimTabletBannerFactor = 1.3f, wideTabletBannerFactor = 1.6f;

    void LoadCategories();
    void ShowRefreshButton();
    void OnXmlDataUpdated();
    void SetTopOffset();
    void SetBottomOffset(float offset);
    // How many times the pages were built in this scene.
    int loadCount() const { return loadCount_; }

    void Start() override;
    void OnDisable() override;

private:
    float Scale() const;

    engine::EventHandlerId firstPass_ = 0, onlinePass_ = 0, dataUpdated_ = 0, offset_ = 0;
    bool subscribed_ = false;
    int loadCount_ = 0;
    // The rectangles' own edges, which the insets move.
    float rectTop_ = 0, pagerTop_ = 0, rectBottom_ = 0, pagerBottom_ = 0;
    bool edgesKept_ = false;
    void KeepEdges();
    engine::ui::RectTransform* Pager() const;
};

}  // namespace game::menu
