#include "game/menu/TabsManager.h"

#include "engine/core/Node.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/VirtualList.h"
#include "game/common/GlobalEvents.h"
#include "game/menu/CategoriesGridAdapter.h"
#include "game/menu/MenuClick.h"
#include "game/menu/ProfileTab.h"

namespace game::menu {

engine::ui::ScrollRect* TabsManager::PagerScroll() const {
    auto* pager = categoriesGridAdapter.get();
    auto* list = pager ? pager->list.get() : nullptr;
    if (!list) return nullptr;
    return list->scrollRect ? list->scrollRect.get() : list->node()->GetComponent<engine::ui::ScrollRect>();
}

void TabsManager::OnEnable() {
    if (auto* scroll = PagerScroll()) {
        hooked_ = scroll;
        engine::Ref<engine::ui::ScrollRect> ref(scroll);
        scrollHandler_ = scroll->onValueChanged.Add([this, ref](engine::Vec2) {
            if (auto* s = ref.get()) OnScroll(s->horizontalNormalizedPosition());
        });
    }
    likesHandler_ = common::GlobalEvents::OnNewLikesDetected.Add([this] { SetNewLikesPointer(); });
    likesHooked_ = true;
}

void TabsManager::OnDisable() {
    if (auto* s = hooked_.get()) s->onValueChanged.Remove(scrollHandler_);
    hooked_ = {};
    if (likesHooked_) common::GlobalEvents::OnNewLikesDetected.Remove(likesHandler_);
    likesHooked_ = false;
}

void TabsManager::OnAllTabClick() {
    PlayMenuClick();
    OnTabClick(0, CategoryTab::All);
}
void TabsManager::OnMyGalleryTabClick() {
    PlayMenuClick();
    OnTabClick(1, CategoryTab::MyGallery);
}
void TabsManager::OnCommunityTabClick() {
    PlayMenuClick();
    OnTabClick(2, CategoryTab::Community);
}
void TabsManager::OnOfflineTabClick() {
    PlayMenuClick();
    OnTabClick(3, CategoryTab::Offline);
}

void TabsManager::OnTabClick(int pageIndex, CategoryTab tab) {
    if (isTabClicked) return;
    auto* pager = categoriesGridAdapter.get();
    auto* list = pager ? pager->list.get() : nullptr;
    if (!list) return;
    isTabClicked = true;
    ChangeButtons(tab);
    // Only this scroll's own end clears the mark; a scroll that replaced it ends by the check below.
    const int id = ++tabScrollId_;
    engine::Ref<TabsManager> self(this);
    // The page centred in the view (the list's offset counts units, so none is added).
    list->SmoothScrollTo(pageIndex, kTabScrollSeconds, 0, 0.5f, [self, id] {
        if (auto* t = self.get(); t && t->tabScrollId_ == id) t->isTabClicked = false;
    });
}

void TabsManager::LateUpdate() {
    // The handle is one page long.
    if (auto* bar = tabsScrollbar.get(); bar && PageCount() > 0)
        bar->SetSize(1.0f / static_cast<float>(PageCount()));
    // A tab-driven scroll that was cut short (a drag took over, or another scroll replaced it)
    // never reports its end: the bar goes back to following the pager.
    if (!isTabClicked) return;
    auto* pager = categoriesGridAdapter.get();
    auto* list = pager ? pager->list.get() : nullptr;
    if (!list || !list->smoothScrolling()) isTabClicked = false;
}

void TabsManager::ChangeButtons(CategoryTab tab) {
    auto set = [](ProfileTab* header, bool on) {
        if (header) header->UpdateStateTab(on);
    };
    set(myGalleryTab.get(), tab == CategoryTab::MyGallery);
    set(allTab.get(), tab == CategoryTab::All);
    set(communityTab.get(), tab == CategoryTab::Community);
    set(offlineTab.get(), tab == CategoryTab::Offline);
}

void TabsManager::ClearButtons() {
    for (ProfileTab* header : {myGalleryTab.get(), allTab.get(), communityTab.get(), offlineTab.get()})
        if (header) header->UpdateStateTab(false);
}

int TabsManager::PageCount() const {
    auto* pager = categoriesGridAdapter.get();
    return pager ? static_cast<int>(pager->Data.size()) : 0;
}

void TabsManager::SetNewLikesPointer() {
    if (auto* p = myGalleryPointer.get()) p->SetActive(true);
}

void TabsManager::OnScroll(float position) {
    if (isTabClicked) {
        auto* scroll = PagerScroll();
        if (!scroll || !scroll->dragging()) {
            if (auto* bar = tabsScrollbar.get()) bar->SetValueWithoutNotify(position);
            return;
        }
        isTabClicked = false;
    }
    // The tabs name the first four pages, and their bands are laid out for four. The pager may
    // hold more, so the position is read on the scale of the first four pages; the pages past
    // the offline one belong to no tab.
    const int pages = PageCount();
    const float steps = static_cast<float>(pages - 1);
    const float onFour = pages > 4 ? position * steps / 3.0f : position;
    if (pages > 4 && position * steps > 3.5f)
        ClearButtons();
    else if (onFour < 0.25f)
        ChangeButtons(CategoryTab::All);
    else if (onFour > 0.25f && onFour < 0.5f)
        ChangeButtons(CategoryTab::MyGallery);
    else if (onFour > 0.5f && onFour < 0.75f)
        ChangeButtons(CategoryTab::Community);
    else if (onFour > 0.75f)
        ChangeButtons(CategoryTab::Offline);
    if (auto* bar = tabsScrollbar.get()) bar->SetValueWithoutNotify(position);
}

}  // namespace game::menu
