#pragma once
// The tab bar over the category pager (All, My gallery, Community, Offline), kept in step with it
// both ways: a tap scrolls the pager to the tab's page, scrolling marks the tab of the page in
// view. A scrollbar follows the pager; a pointer on the my-gallery tab tells of new likes.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class ScrollRect;
class Scrollbar;
}  // namespace engine::ui

namespace game::menu {

class CategoriesGridAdapter;
class ProfileTab;

class TabsManager : public engine::Component {
public:
    enum class CategoryTab { MyGallery = 0, All = 1, Community = 2, Offline = 3 };
    static constexpr float kTabScrollSeconds = 0.5f;

    engine::Ref<CategoriesGridAdapter> categoriesGridAdapter;
    engine::Ref<engine::ui::Scrollbar> tabsScrollbar;
    engine::Ref<engine::Node> myGalleryPointer;
    engine::Ref<ProfileTab> myGalleryTab;
    engine::Ref<ProfileTab> allTab;
    engine::Ref<ProfileTab> communityTab;
    engine::Ref<ProfileTab> offlineTab;
    bool isTabClicked = false;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void OnAllTabClick();
    void OnMyGalleryTabClick();
    void OnCommunityTabClick();
    void OnOfflineTabClick();
    void OnTabClick(int pageIndex, CategoryTab tab);
    void ChangeButtons(CategoryTab tab);
    void SetNewLikesPointer();
    // position: the pager's normalised position, 0 first page, 1 last.
    void OnScroll(float position);

private:
    engine::ui::ScrollRect* PagerScroll() const;
    int PageCount() const;
    void ClearButtons();

    engine::Ref<engine::ui::ScrollRect> hooked_;
    engine::EventHandlerId scrollHandler_ = 0;
    engine::EventHandlerId likesHandler_ = 0;
    bool likesHooked_ = false;
    int tabScrollId_ = 0;
};

}  // namespace game::menu
