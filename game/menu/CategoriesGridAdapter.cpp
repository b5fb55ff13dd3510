/*
 * Runs the category pager from queued categories to filled, snapping pages. Categories are queued
 * first, then moved into Data a frame later, which gives the list its item count; the list's
 * callbacks then create, bind, recycle and destroy page views. Data holds the lasting state of a
 * page (items, scroll place, flags), while a view is borrowed and carries the index of the page it
 * shows, so delayed work checks that index before touching it. Wire has to run before the pages
 * are inserted, or the list has no callbacks to fill them. MenuSessionData carries scroll
 * positions from one menu visit to the next.
 */
#include "game/menu/CategoriesGridAdapter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VirtualList.h"
#include "game/community/CommunityImagesLoader.h"
#include "game/community/UploadedData.h"
#include "game/core/GameManager.h"
#include "game/menu/CategoryCells.h"
#include "game/menu/CategoryGridAdapter.h"
#include "game/menu/CategoryVH.h"
#include "game/menu/ImageCellVH.h"
#include "game/menu/RemoteImageBehaviour.h"
#include "game/menu/MenuSessionData.h"
#include "game/model/Categories.h"
#include "game/model/XmlItem.h"
#include "game/remote/RemoteDataUpdater.h"

namespace game::menu {

using core::GameManager;
namespace Wait = engine::Wait;

namespace {

// Null while the game manager or its item data doesn't exist, so callers test the result before
// use.
model::Categories* Catalogue() {
    auto* gm = GameManager::Instance.get();
    return gm && gm->itemsData ? gm->itemsData.get() : nullptr;
}

// Page records count 1 as the grid's top, the grid counts 0 there: one flips into the other.
float GridPosition(double pagePosition) {
    // The flip is its own inverse, so the same call serves for saving and restoring: a page record
    // of 0.25 gives grid position 0.75, and 0.75 gives 0.25 back.
    return static_cast<float>(1.0 - pagePosition);
}

// Both the category and the name must match, so a picture of the same name in another category is
// not taken for this one. A null item matches nothing.
bool SameItem(const std::shared_ptr<model::XmlItem>& a, const ImageCellModel& cell) {
    return a && a->categoryId == cell.categoryId && a->itemName == cell.picName;
}

}  // namespace

// Hooks the list's cell callbacks to this adapter. Each callback holds a Ref and looks it up when
// called, so a callback arriving after the adapter is gone does nothing.
void CategoriesGridAdapter::Wire() {
    auto* l = list.get();
    if (!l) return;
    engine::Ref<CategoriesGridAdapter> self(this);
    l->onCreate = [self](engine::Node* n) {
        if (auto* a = self.get()) a->OnCreatePage(n);
    };
    l->onBind = [self](engine::Node* n, int i) {
        if (auto* a = self.get()) a->OnBindPage(n, i);
    };
    l->onRecycle = [self](engine::Node* n, int i) {
        if (auto* a = self.get()) a->OnRecyclePage(n, i);
    };
    l->onDestroyCell = [self](engine::Node* n) {
        if (auto* a = self.get()) a->OnDestroyPage(n);
    };
    if (auto* scroll = l->scrollRect.get() ? l->scrollRect.get() : l->node()->GetComponent<engine::ui::ScrollRect>())
        scroll->inertia = false;  // the pager snaps instead
}

// Only queues the page, with its own copy of the category. Nothing reaches Data or the list until
// InsertPages runs, so queue the categories in page order before calling
// WaitForLoadingDataAndUpdate.
void CategoriesGridAdapter::CreateNewCategory(int categoryId, const std::string& categoryTitle,
                                              const model::Category& category) {
    CategoryModel page;
    page.categoryData = category;
    page.categoryId = categoryId;
    page.title = categoryTitle;
    _listOfCategories.push_back(std::move(page));
}

void CategoriesGridAdapter::WaitForLoadingDataAndUpdate() {
    StartRoutine(InsertPages());
}

engine::Routine CategoriesGridAdapter::InsertPages() {
    co_await Wait::EndOfFrame();
    // The queue replaces whatever Data held, so pointers and references into the old Data end
    // here. The explicit clear leaves the queue empty and ready for reuse after the move.
    Data = std::move(_listOfCategories);
    _listOfCategories.clear();
    inserted_ = true;
    insertedAt_ = engine::Time::Now();
    // The page width is set before the item count, so pages bound by SetItemCount can be laid out
    // with the real width instead of LayoutGrid's fallback.
    FitPages();
    if (auto* l = list.get()) l->SetItemCount(static_cast<int>(Data.size()));
    engine::Log::Info(std::string(TAG) + std::to_string(Data.size()) + " pages.");
    StartRoutine(InitMainScrollPosition());
}

// Waits one more frame after the item count is set, then picks the opening place: the main
// category on the first launch, the remembered pager position on later visits. The tabId is passed
// as the page index, which relies on the two being equal.
engine::Routine CategoriesGridAdapter::InitMainScrollPosition() {
    co_await Wait::EndOfFrame();
    auto* l = list.get();
    if (!l) co_return;
    if (MenuSessionData::firstLaunch) {
        MenuSessionData::firstLaunch = false;
        for (const auto& page : Data)
            if (page.categoryData.main) {
                l->ScrollTo(page.categoryData.tabId, 0, 0.5f);
                break;
            }
    } else {
        l->SetNormalizedPosition(static_cast<float>(MenuSessionData::mainScrollPosition));
    }
}

void CategoriesGridAdapter::SaveMainScrollPosition() {
    if (auto* l = list.get()) MenuSessionData::mainScrollPosition = l->normalizedPosition();
}

// Hooks the buttons when a cell is created rather than when it is bound, because a reused cell is
// bound many times and would otherwise gather a further click handler each time.
void CategoriesGridAdapter::OnCreatePage(engine::Node* node) {
    auto* view = node->GetComponent<CategoryVH>();
    if (!view) return;
    view->FindParts();
    engine::Ref<CategoriesGridAdapter> self(this);
    if (auto* b = view->refreshButton.get())
        b->onClick.Add([self] {
            if (auto* a = self.get()) a->OnRefreshButtonClick();
        });
    if (auto* b = view->downloadButton.get())
        b->onClick.Add([self] {
            if (auto* a = self.get()) a->OnRefreshCommunityButtonClick();
        });
    if (auto* grid = view->grid.get()) {
        grid->saveMainScrollPosition = [self] {
            if (auto* a = self.get()) a->SaveMainScrollPosition();
        };
        if (auto* g = grid->grid.get()) g->cellsPerLine = cellsPerRow;
    }
}

// Sizes the inner grid so that a full row fits and sits centred. With the default settings and
// width 1080, room is 1080 - 110 - 20 = 950, so the cell shrinks from 510 to 475 and the side
// padding is 55. At width 1400 the cell stays 510 and the side padding grows to 180. Before the
// width is known, 1080 stands in.
void CategoriesGridAdapter::LayoutGrid(CategoryVH* view, const CategoryModel& page) {
    auto* grid = view->grid.get();
    auto* g = grid ? grid->grid.get() : nullptr;
    if (!g) return;
    const float width = pageWidth_ > 0 ? pageWidth_ : 1080;
    const int n = std::max(1, cellsPerRow);
    // The configured cell, shrunk when the row would not fit between the side paddings.
    const float room = width - 2 * sidePadding - (n - 1) * cellSpacing;
    const float cell = std::max(1.0f, std::min(cellSize, room / n));
    g->cellsPerLine = n;
    g->cellSize = {cell, cell};
    g->spacing = {cellSpacing, cellSpacing};
    g->paddingSide = std::max(0.0f, (width - n * cell - (n - 1) * cellSpacing) / 2);
    g->paddingStart = page.categoryData.isMyGallery ? myGalleryTopSpacing : topSpacing;
    g->paddingEnd = bottomPadding;
}

void CategoriesGridAdapter::OnBindPage(engine::Node* node, int index) {
    auto* view = node->GetComponent<CategoryVH>();
    if (!view || index < 0 || index >= static_cast<int>(Data.size())) return;
    view->index = index;
    CategoryModel& page = Data[static_cast<size_t>(index)];
    if (auto* t = view->title.get()) t->SetText(pageTitle ? pageTitle(page.categoryData) : page.title);
    LayoutGrid(view, page);
    auto* grid = view->grid.get();
    engine::Ref<CategoryVH> ref(view);
    // Community pages take the routine on every bind, because their listing may have arrived,
    // failed or been reset since the last one. Other pages reuse their built items. The grid is
    // emptied first, so a reused view doesn't show the previous page's pictures while the routine
    // waits.
    if (!page.itemsBuilt || page.categoryData.isCommunity) {
        if (grid) grid->SetItemsAndUpdate({});
        StartRoutine(InitItemsForCategory(ref, index));
    } else if (grid) {
        grid->SetItemsAndUpdate(page.items);
        grid->SetActiveNoPicturesIconCommunity(false);
        view->SetActiveDownloadButton(false);
    }
    StartRoutine(ShowMyGalleryMarker(ref, index));
    ShowRefreshButton(view, page.needShowRefreshButton);
    // Comes after the items are set, as the saved place refers to this page's content and not to
    // what the view showed before.
    if (grid && grid->grid) grid->grid->SetNormalizedPosition(GridPosition(page.normalizedScrollPos));
}

// The view may be bound to another page during the frame's wait, hence the index check. A gallery
// that isn't built yet has an empty item list too, so itemsBuilt is needed to tell "no pictures"
// from "not filled yet".
engine::Routine CategoriesGridAdapter::ShowMyGalleryMarker(engine::Ref<CategoryVH> view, int page) {
    co_await Wait::EndOfFrame();
    auto* v = view.get();
    if (!v || v->index != page || page >= static_cast<int>(Data.size())) co_return;
    const CategoryModel& m = Data[static_cast<size_t>(page)];
    if (auto* grid = v->grid.get())
        grid->SetActiveNoPicturesIconMyGallery(m.categoryData.isMyGallery && m.itemsBuilt && m.items.empty());
}

// Stores the scroll place in the model before the view is reused. Setting the index to -1 makes
// routines still waiting on this view give up when they compare it with their page.
void CategoriesGridAdapter::OnRecyclePage(engine::Node* node, int index) {
    auto* view = node->GetComponent<CategoryVH>();
    if (!view || index < 0 || index >= static_cast<int>(Data.size())) return;
    if (auto* grid = view->grid.get(); grid && grid->grid)
        Data[static_cast<size_t>(index)].normalizedScrollPos = GridPosition(grid->grid->normalizedPosition());
    view->index = -1;
}

void CategoriesGridAdapter::OnDestroyPage(engine::Node* node) {
    auto* view = node->GetComponent<CategoryVH>();
    if (!view) return;
    // The first page destroyed copies every model's saved place into the session. Later ones must
    // not repeat this, since the clear would lose the live positions already written below.
    if (!_alreadySavedPositions) {
        _alreadySavedPositions = true;
        MenuSessionData::nestedScrollPosition.clear();
        for (const auto& page : Data) MenuSessionData::nestedScrollPosition.push_back(page.normalizedScrollPos);
    }
    // A view still bound has a fresher position than its model, so it overwrites its own entry. A
    // recycled view has index -1 and is skipped, its place having been stored by OnRecyclePage.
    const int i = view->index;
    if (i >= 0 && i < static_cast<int>(MenuSessionData::nestedScrollPosition.size()))
        if (auto* grid = view->grid.get(); grid && grid->grid)
            MenuSessionData::nestedScrollPosition[static_cast<size_t>(i)] = GridPosition(grid->grid->normalizedPosition());
}

// Builds cells from the saved progress for my gallery and from the catalogue for other pages.
// Without a catalogue the result is empty, and a category no longer listed there falls back to the
// page's own copy.
std::vector<ImageCellModel> CategoriesGridAdapter::BuildCells(const CategoryModel& page) const {
    auto* catalogue = Catalogue();
    if (!catalogue) return {};
    if (page.categoryData.isMyGallery) return CategoryCells::FromMyGallery(page.categoryData, catalogue->GetSavedData());
    // The catalogue's current record of the category: an update may have replaced its pictures.
    const model::Category* current = &page.categoryData;
    for (const auto& c : catalogue->categories)
        if (c.tabId == page.categoryData.tabId) current = &c;
    return CategoryCells::FromCatalogue(*current, catalogue->GetSavedData());
}

engine::Routine CategoriesGridAdapter::InitItemsForCategory(engine::Ref<CategoryVH> view, int page) {
    auto ready = [] { return MenuSessionData::wasFirstDataRecycled; };
    // Holds the fill back until the first data pass is done. The view and Data may both have
    // changed by then, so everything is looked up again below, and no suspension follows that
    // could invalidate the reference to the model.
    co_await Wait::Until(ready);
    auto* v = view.get();
    if (!v || page >= static_cast<int>(Data.size())) co_return;
    CategoryModel& m = Data[static_cast<size_t>(page)];
    // Compares a page index with a tabId, so a page whose position differs from its tabId would
    // never be filled here.
    if (v->index != m.categoryData.tabId) co_return;
    auto* grid = v->grid.get();
    if (!grid) co_return;
    if (m.categoryData.isCommunity) {
        InitCommunityCollection(v, page);
        co_return;
    }
    v->SetActiveDownloadButton(false);
    grid->SetActiveNoPicturesIconCommunity(false);
    grid->SetActiveNoPicturesIconMyGallery(false);
    m.items = BuildCells(m);
    m.itemsBuilt = true;
    grid->SetItemsAndUpdate(m.items);
    if (m.categoryData.isMyGallery) {
        grid->SetActiveNoPicturesIconMyGallery(m.items.empty());
    } else {
        // Scrolls to the last opened picture only when this page is the collection it was opened
        // from.
        StartRoutine(SetNormalizedPos(view, page, m.categoryData.tabId == MenuSessionData::previousCollection));
    }
}

// Runs a frame after the items are set, and checks the index again because the view can be rebound
// in between. If the picture is no longer among the cells, the grid stays where it is.
engine::Routine CategoriesGridAdapter::SetNormalizedPos(engine::Ref<CategoryVH> view, int page, bool scrollToPrevious) {
    co_await Wait::EndOfFrame();
    auto* v = view.get();
    if (!scrollToPrevious || !v || v->index != page || !MenuSessionData::previousItem) co_return;
    auto* grid = v->grid.get();
    if (!grid || !grid->grid) co_return;
    for (const auto& cell : grid->items())
        if (SameItem(MenuSessionData::previousItem, cell)) {
            grid->grid->ScrollTo(cell.picOrderId, 0, 0.5f);
            break;
        }
}

// Resets the page, then takes one of three ways: show the listing kept in the catalogue, offer the
// download button after an earlier failure, or start a download. When a download is already
// running the page just stays empty until OnCommunityListing fills it.
void CategoriesGridAdapter::InitCommunityCollection(CategoryVH* view, int page) {
    CategoryModel& m = Data[static_cast<size_t>(page)];
    auto* grid = view->grid.get();
    auto* catalogue = Catalogue();
    m.items.clear();
    m.itemsBuilt = true;
    grid->SetItemsAndUpdate({});
    grid->SetActiveNoPicturesIconCommunity(false);
    grid->SetActiveNoPicturesIconMyGallery(false);
    model::Category* kept = nullptr;
    if (catalogue)
        for (auto& c : catalogue->categories)
            if (c.tabId == m.categoryData.tabId) kept = &c;
    if (kept && kept->communityImagesData) {
        if (catalogue) m.items = CategoryCells::FromCommunity(kept->communityImagesData.get(), m.categoryData, *catalogue);
        grid->SetItemsAndUpdate(m.items);
    } else if (kept && kept->needTryDownloadCommunityDataAgain) {
        grid->SetActiveNoPicturesIconCommunity(true);
        view->SetActiveDownloadButton(true);
        return;
    } else if (!m.communityLoading) {
        auto* gm = GameManager::Instance.get();
        auto* loader = gm ? gm->communityImagesLoader.get() : nullptr;
        if (loader) {
            // Set before the request, so that an answer delivered from inside the call still ends
            // with the flag cleared by OnCommunityListing. Until then a rebind can't start a
            // second download.
            m.communityLoading = true;
            engine::Ref<CategoriesGridAdapter> self(this);
            const int tabId = m.categoryData.tabId;
            loader->DownloadRandomImages([self, page, tabId](std::shared_ptr<community::UploadedData> listing) {
                // The listing is kept in the catalogue's category, which outlives the menu: a menu
                // left before the answer finds it on its next visit.
                if (listing && !listing->files.empty())
                    if (auto* c = Catalogue())
                        for (auto& category : c->categories)
                            if (category.tabId == tabId) category.communityImagesData = listing;
                if (auto* a = self.get()) a->OnCommunityListing(page, std::move(listing));
            });
        } else {
            // Without a loader the page is treated as a failed download, which shows the marker
            // and the retry button.
            OnCommunityListing(page, nullptr);
        }
    }
    if (grid->grid) grid->grid->SetNormalizedPosition(GridPosition(m.normalizedScrollPos));
}

// The listing lands in its page's model whatever the pager shows now; a view is touched only
// while it still shows the community page.
void CategoriesGridAdapter::OnCommunityListing(int page, std::shared_ptr<community::UploadedData> listing) {
    // The answer may come long after the request, so the page index is checked against the present
    // Data.
    if (page < 0 || page >= static_cast<int>(Data.size())) return;
    CategoryModel& m = Data[static_cast<size_t>(page)];
    m.communityLoading = false;
    auto* catalogue = Catalogue();
    model::Category* kept = nullptr;
    if (catalogue)
        for (auto& c : catalogue->categories)
            if (c.tabId == m.categoryData.tabId) kept = &c;
    CategoryVH* view = nullptr;
    if (auto* l = list.get())
        if (engine::Node* n = l->CellAt(page)) view = n->GetComponent<CategoryVH>();
    // A cell found at this position counts only if its view is still bound to the page; a recycled
    // view carries -1.
    if (view && view->index != page) view = nullptr;
    // An empty listing counts as a failure, just like a null one.
    const bool ok = listing && !listing->files.empty();
    if (ok) {
        engine::Log::Info("Community items count = " + std::to_string(listing->files.size()));
        if (kept) kept->communityImagesData = listing;
        if (catalogue) m.items = CategoryCells::FromCommunity(listing.get(), m.categoryData, *catalogue);
        if (view && view->grid) {
            view->grid->SetItemsAndUpdate(m.items);
            if (auto* icon = view->refreshingIcon.get()) icon->SetAlpha(0);
        }
        return;
    }
    // Remembered in the catalogue, so later binds offer the download button instead of asking
    // again by themselves. The button's handler clears it.
    if (kept) kept->needTryDownloadCommunityDataAgain = true;
    if (view && view->grid) {
        view->grid->SetActiveNoPicturesIconCommunity(true);
        if (auto* icon = view->refreshingIcon.get()) icon->SetAlpha(0);
        view->SetActiveDownloadButton(true);
    }
}

// Looks the page up by categoryId, not by its position. A page that was never built is logged and
// left alone; its first bind reads the catalogue's current record anyway. Pass useRefresh as false
// when refreshing several pages and redraw once afterwards, as RefreshAllCategories does.
void CategoriesGridAdapter::RefreshSingleCategory(int categoryId, const model::Category& category, bool useRefresh) {
    CategoryModel* page = nullptr;
    for (auto& p : Data)
        if (p.categoryData.categoryId == categoryId) page = &p;
    if (!page || !page->itemsBuilt) {
        engine::Log::Error("RefreshSingleCategory Error: model == null || model.items == null");
        return;
    }
    // Replaced before BuildCells, which reads the tabId and the gallery flag from it.
    page->categoryData = category;
    page->items = BuildCells(*page);
    if (useRefresh)
        if (auto* l = list.get()) l->RefreshVisible();
}

void CategoriesGridAdapter::RefreshAllCategories() {
    auto* catalogue = Catalogue();
    if (!catalogue) return;
    for (const auto& c : catalogue->categories) {
        // These two don't take their pictures from the catalogue's category records, so they are
        // left out here.
        if (c.isMyGallery || c.isCommunity) continue;
        for (auto& p : Data)
            if (p.categoryData.categoryId == c.categoryId && p.itemsBuilt) RefreshSingleCategory(c.categoryId, c, false);
    }
    if (auto* l = list.get()) l->RefreshVisible();
}

// The argument is used as a page index, both into Data and for the list's cell, unlike in
// RefreshSingleCategory, which compares it with the category's own id. A page not in view keeps
// the flag until it is bound.
void CategoriesGridAdapter::SetNeedShowRefreshButtonToCategoryModel(int categoryId) {
    if (categoryId < 0 || categoryId >= static_cast<int>(Data.size())) return;
    Data[static_cast<size_t>(categoryId)].needShowRefreshButton = true;
    if (auto* l = list.get())
        if (engine::Node* n = l->CellAt(categoryId))
            if (auto* view = n->GetComponent<CategoryVH>()) ShowRefreshButton(view, true);
}

// Decides whether a refresh needs the player's tap. With nothing shown there is no place to lose,
// so the page refreshes at once. Otherwise the button appears only when the counts differ: 12
// shown against 15 in the model shows it, 12 against 12 hides it.
void CategoriesGridAdapter::ShowRefreshButton(CategoryVH* view, bool state) {
    if (!view) return;
    if (!state) {
        view->SetActiveRefreshButton(false);
        return;
    }
    auto* grid = view->grid.get();
    const int shown = grid ? static_cast<int>(grid->items().size()) : 0;
    // Clears the flags before the refresh below, so pages bound again by that refresh find
    // needShowRefreshButton false and don't come back into this method.
    InsertDownloadedItems();
    if (shown == 0) {
        OnRefreshButtonClick();
        return;
    }
    const int index = view->index;
    const bool same = index >= 0 && index < static_cast<int>(Data.size()) &&
                      static_cast<int>(Data[static_cast<size_t>(index)].items.size()) == shown;
    view->SetActiveRefreshButton(!same);
}

// Adds no items itself: they are already in the models by way of RefreshSingleCategory. It marks
// the downloads as dealt with, on every page and in the updater's set.
void CategoriesGridAdapter::InsertDownloadedItems() {
    for (auto& p : Data) p.needShowRefreshButton = false;
    auto* gm = GameManager::Instance.get();
    if (gm && gm->remoteDataUpdater) gm->remoteDataUpdater->ClearDownloadedHashset();
}

void CategoriesGridAdapter::OnRefreshButtonClick() {
    if (auto* l = list.get()) {
        l->RefreshVisible();
        for (auto& [i, n] : l->visibleCells())
            if (auto* node = n.get())
                if (auto* view = node->GetComponent<CategoryVH>()) view->SetActiveRefreshButton(false);
    }
    for (auto& p : Data) p.needShowRefreshButton = false;
}

void CategoriesGridAdapter::OnRefreshCommunityButtonClick() {
    auto* l = list.get();
    if (!l) return;
    const int first = CurrentPage();
    engine::Node* n = l->CellAt(first);
    auto* view = n ? n->GetComponent<CategoryVH>() : nullptr;
    if (!view) return;
    view->SetActiveDownloadButton(false);
    if (auto* grid = view->grid.get()) grid->SetActiveNoPicturesIconCommunity(false);
    if (GetCurrentCategoryXmlTitle() != "community") return;
    if (auto* catalogue = Catalogue())
        for (auto& c : catalogue->categories)
            if (c.isCommunity) {
                // Both must go before InitCommunityCollection is called: a kept listing would be
                // shown again, and the failure flag would only bring the button back. With both
                // cleared it reaches its download branch, unless a download is still running.
                c.communityImagesData.reset();
                c.needTryDownloadCommunityDataAgain = false;
            }
    InitCommunityCollection(view, first);
}

// Turns the pager's 0 to 1 position into the nearest page. With 5 pages, 0.6 gives 0.6 * 4 = 2.4,
// so page 2. A single page gives 0. Before a width is known the list's first visible index is
// used, and never less than 0.
int CategoriesGridAdapter::CurrentPage() {
    auto* l = list.get();
    if (!l || Data.empty() || pageWidth_ <= 0) return l ? std::max(0, l->FirstVisibleIndex()) : 0;
    const float n = static_cast<float>(Data.size() - 1);
    return std::clamp(static_cast<int>(std::lround(l->normalizedPosition() * n)), 0, static_cast<int>(Data.size()) - 1);
}

std::string CategoriesGridAdapter::GetCurrentCategoryXmlTitle() {
    if (Data.empty()) return {};
    return Data[static_cast<size_t>(CurrentPage())].categoryData.categoryTitle;
}

// Points into Data, so don't keep it past the next InsertPages. Null when there are no pages.
CategoryModel* CategoriesGridAdapter::GetCurrentCategoryModel() {
    if (Data.empty()) return nullptr;
    return &Data[static_cast<size_t>(CurrentPage())];
}

void CategoriesGridAdapter::FitPages() {
    auto* l = list.get();
    if (!l) return;
    auto* rt = l->node()->GetComponent<engine::ui::RectTransform>();
    if (!rt) return;
    const float width = rt->rect().width;
    // LateUpdate calls this every frame, so changes under half a unit are ignored to avoid laying
    // out the list again for nothing.
    if (width <= 0 || std::abs(width - pageWidth_) < 0.5f) return;
    pageWidth_ = width;
    l->SetItemLength(width);
    if (inserted_) {
        // The page is read before the count is set again and then scrolled back to, so a change of
        // width, such as a rotation, stays on the same page.
        const int page = CurrentPage();
        l->SetItemCount(static_cast<int>(Data.size()));
        l->ScrollTo(page);
    }
}

void CategoriesGridAdapter::SnapAfterDrag() {
    auto* l = list.get();
    if (!l || Data.empty() || pageWidth_ <= 0) return;
    auto* scroll = l->scrollRect.get() ? l->scrollRect.get() : l->node()->GetComponent<engine::ui::ScrollRect>();
    const float span = pageWidth_ * static_cast<float>(Data.size() - 1);
    // The position in pages, with its fraction. With 5 pages and position 0.55 it is 2.2: a slow
    // release goes to 2, a flick at speed -500 to 3, and one at 500 to 2. From exactly 2.0 the
    // same flicks give 3 and 1.
    const float at = l->normalizedPosition() * span / pageWidth_;
    int target = static_cast<int>(std::lround(at));
    const float speed = scroll ? scroll->velocity().x : 0;
    // Content moving left (negative speed) shows the next page.
    if (speed < -flickSpeed) target = static_cast<int>(std::floor(at)) + 1;
    if (speed > flickSpeed) target = static_cast<int>(std::ceil(at)) - 1;
    // A flick beyond the first or last page settles back on that page.
    target = std::clamp(target, 0, static_cast<int>(Data.size()) - 1);
    if (scroll) scroll->StopMovement();
    l->SmoothScrollTo(target, snapSeconds);
}

// A page without cells in view doesn't count as shown. A preview showing its error picture does,
// so one failed image can't hold the result back.
bool CategoriesGridAdapter::FirstScreenShown() {
    auto* l = list.get();
    if (!inserted_ || !l) return false;
    engine::Node* n = l->CellAt(CurrentPage());
    auto* view = n ? n->GetComponent<CategoryVH>() : nullptr;
    auto* grid = view ? view->grid.get() : nullptr;
    auto* g = grid ? grid->grid.get() : nullptr;
    if (!g || g->visibleCells().empty()) return false;
    for (const auto& [i, cell] : g->visibleCells()) {
        auto* vh = cell ? cell->GetComponent<ImageCellVH>() : nullptr;
        auto* p = vh ? vh->preview.get() : nullptr;
        if (!p || (!p->texture() && !p->showsError())) return false;
    }
    return true;
}

void CategoriesGridAdapter::LateUpdate() {
    // The flag stays set once reached, so the cells are no longer checked every frame and the time
    // is logged once.
    if (!firstScreenShown_ && FirstScreenShown()) {
        firstScreenShown_ = true;
        engine::Log::Info(std::string(TAG) + "First screen of previews shown after " +
                          std::to_string(engine::Time::Now() - insertedAt_) + " s.");
    }
    FitPages();
    auto* l = list.get();
    if (!l) return;
    auto* scroll = l->scrollRect.get() ? l->scrollRect.get() : l->node()->GetComponent<engine::ui::ScrollRect>();
    const bool dragging = scroll && scroll->dragging();
    // The end of a drag is found by comparing with the previous frame, so the snap starts once per
    // release.
    if (wasDragging_ && !dragging) SnapAfterDrag();
    wasDragging_ = dragging;
}

}  // namespace game::menu
