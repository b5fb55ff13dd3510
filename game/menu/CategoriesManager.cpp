/*
 * Connects the category pager to the game's shared data and keeps its rectangle clear of the
 * screen insets and the banner. Start places both edges first, then subscribes to the shared
 * events; OnDisable removes those handlers by the ids that Start stored. From then on the handlers
 * drive the class: they build the pages, mark refresh buttons, refresh the pages or move the
 * bottom edge. The layout methods work from edges recorded once, before the first change.
 */
#include "game/menu/CategoriesManager.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/common/CommonUiManager.h"
#include "game/configs/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/core/GameSessionData.h"
#include "game/menu/CategoriesGridAdapter.h"
#include "game/model/Categories.h"
#include "game/remote/RemoteDataUpdater.h"
#include "game/utils/DeviceUtils.h"

namespace game::menu {

using core::GameManager;

// A missing callback and a zero or negative scale both give 1, so the divisions by Scale() cannot
// divide by zero.
float CategoriesManager::Scale() const {
    float s = canvasScale ? canvasScale() : 1.0f;
    return s > 0 ? s : 1.0f;
}

// The pager's own rectangle, when it does not already move with the manager's.
engine::ui::RectTransform* CategoriesManager::Pager() const {
    auto* p = pagerRect.get();
    auto* r = rect.get();
    if (!p || !r) return p;
    // When the manager's node is an ancestor, moving its rectangle already carries the pager
    // along. Returning null keeps the inset from being applied twice.
    for (engine::Node* n = p->node()->parent(); n; n = n->parent())
        if (n == r->node()) return nullptr;
    return p;
}

// The recorded edges are the base for later offsets, so a new offset replaces the last one instead
// of adding to it. With a base of 0 and scale and factor 1, offsets of 100 and then 50 end at 50,
// not 150.
void CategoriesManager::KeepEdges() {
    if (edgesKept_) return;
    edgesKept_ = true;
    if (auto* r = rect.get()) {
        rectTop_ = r->offsetMax().y;
        rectBottom_ = r->offsetMin().y;
    }
    if (auto* r = pagerRect.get()) {
        pagerTop_ = r->offsetMax().y;
        pagerBottom_ = r->offsetMin().y;
    }
}

void CategoriesManager::Start() {
    SetTopOffset();
    auto* gm = GameManager::Instance.get();
    SetBottomOffset(gm ? gm->config.currentOffset : 0);
    if (!gm) return;
    engine::Ref<CategoriesManager> self(this);
    offset_ = gm->config.onOffsetChange.Add([self](float o) {
        if (auto* m = self.get()) m->SetBottomOffset(o);
    });
    if (auto* updater = gm->remoteDataUpdater.get()) {
        firstPass_ = updater->onFirstDataRecycled.Add([self] {
            if (auto* m = self.get()) m->LoadCategories();
        });
        onlinePass_ = updater->onOnlineDataRecycled.Add([self] {
            if (auto* m = self.get()) m->ShowRefreshButton();
        });
    }
    dataUpdated_ = gm->onDataUpdated.Add([self] {
        if (auto* m = self.get()) m->OnXmlDataUpdated();
    });
    subscribed_ = true;
}

void CategoriesManager::OnDisable() {
    auto* gm = GameManager::Instance.get();
    if (!gm || !subscribed_) return;
    subscribed_ = false;
    gm->config.onOffsetChange.Remove(offset_);
    if (auto* updater = gm->remoteDataUpdater.get()) {
        updater->onFirstDataRecycled.Remove(firstPass_);
        updater->onOnlineDataRecycled.Remove(onlinePass_);
    }
    gm->onDataUpdated.Remove(dataUpdated_);
}

void CategoriesManager::LoadCategories() {
    auto* pager = categoriesGridAdapter.get();
    auto* gm = GameManager::Instance.get();
    // These checks come before the counter, so a call made while the pager or the data is absent
    // does not use up the single build.
    if (!pager || !gm || !gm->itemsData) return;
    // The updater's first pass comes once per menu; the pages are built once.
    if (loadCount_ > 0) return;
    ++loadCount_;
    const auto& categories = gm->itemsData->categories;
    for (size_t i = 0; i < categories.size(); ++i)
        pager->CreateNewCategory(static_cast<int>(i), categories[i].categoryTitle, categories[i]);
    pager->WaitForLoadingDataAndUpdate();
    if (core::GameSessionData::wasMenuLoaded)
        if (auto* ui = gm->uiManager.get()) ui->HideTransitionImage({});
}

void CategoriesManager::ShowRefreshButton() {
    auto* pager = categoriesGridAdapter.get();
    auto* gm = GameManager::Instance.get();
    if (!pager || !gm || !gm->remoteDataUpdater) return;
    const auto ids = gm->remoteDataUpdater->categoryIdsOnDownloadedItems;
    for (int id : ids) pager->SetNeedShowRefreshButtonToCategoryModel(id);
}

void CategoriesManager::OnXmlDataUpdated() {
    if (auto* pager = categoriesGridAdapter.get()) pager->RefreshAllCategories();
}

void CategoriesManager::SetTopOffset() {
    const engine::Rect safe = engine::Screen::SafeArea();
    // This is the strip above the safe area in canvas units. With a height of 2400, a safe area at
    // y 60 that is 2240 high, scale 2 and coefficient 1, the inset is 100 / 2 = 50.
    const float inset =
        (static_cast<float>(engine::Screen::Height()) - (safe.height + safe.y)) / Scale() * androidCoefficient;
    KeepEdges();
    if (auto* r = rect.get()) r->SetOffsetMax({r->offsetMax().x, rectTop_ - inset});
    if (auto* r = Pager()) r->SetOffsetMax({r->offsetMax().x, pagerTop_ - inset});
}

void CategoriesManager::SetBottomOffset(float offset) {
    float factor = phoneBannerFactor;
    if (utils::DeviceUtils::IsTabletSlim()) factor = slimTabletBannerFactor;
    // The wide test comes last, so it wins if both tests hold. A slim tablet with a safe y of 60,
    // an offset of 100 and scale 2 gets (60 + 130) / 2 = 95.
    if (utils::DeviceUtils::IsTabletWide()) factor = wideTabletBannerFactor;
    const float bottom = (engine::Screen::SafeArea().y + offset * factor) / Scale();
    KeepEdges();
    if (auto* r = rect.get()) r->SetOffsetMin({r->offsetMin().x, rectBottom_ + bottom});
    if (auto* r = Pager()) r->SetOffsetMin({r->offsetMin().x, pagerBottom_ + bottom});
}

}  // namespace game::menu
