#pragma once
// The profile screen: avatar, editable player name, likes total, and two pages on a clamped snap
// scroller (my gallery: every started picture; my publications), plus a button that shares the
// app. Name, avatar path and likes total live in the preferences store.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Color.h"
#include "game/model/ColoredItem.h"

namespace engine {
class Texture;
}
namespace engine::ui {
class Button;
class Graphic;
class GridLayoutGroup;
class InputField;
class RawImage;
class ScrollRect;
class Text;
}  // namespace engine::ui
namespace game::common {
class ClampedHorizontalScrollSnap;
}

namespace game::menu {

class ProfileTab;
class PublicationsList;

class ProfileManager : public engine::Component {
public:
    static constexpr int kTabletColumns = 3;
    static constexpr float kTabletLeftPadding = 125;

    engine::Ref<engine::ui::InputField> playerName;
    engine::Ref<engine::ui::Text> likesCountText;
    engine::Color colorNameText{0.15f, 0.27f, 0.33f, 1};
    engine::Color colorNameTextOnRename{0.16f, 0.62f, 0.56f, 1};
    engine::Ref<engine::ui::Graphic> lineName;
    engine::Ref<engine::ui::RawImage> avatarRaw;
    std::shared_ptr<engine::Texture> defaultAvatar;
    engine::Ref<engine::Node> itemCellTemplate;
    engine::Ref<engine::Node> finishedContent;
    engine::Ref<engine::Node> pictureIcon;
    engine::Ref<PublicationsList> publicationsPanel;
    engine::Ref<ProfileTab> tabMyGallery;
    engine::Ref<ProfileTab> tabMyPublications;
    engine::Ref<common::ClampedHorizontalScrollSnap> horScroll;
    // The screen shown and hidden; this node when unset.
    engine::Ref<engine::Node> screen;
    std::vector<model::ColoredItem> _startedItems;
    bool isRenameActive = false;
    bool wasProcessShareStarted = false;

    void OnEnable() override;
    void OnDisable() override;

    void OpenProfile();
    void CloseProfile();
    void OnTabClick(int tabIndex);
    void OnScroll(float position);
    void InitAvatar();
    void SetAndSaveAvatar(const std::string& path);
    void InitPlayerName();
    void UpdateLikesCount();
    void InitMyGalleryItems();
    void ClearMyGalleryItems();
    const std::vector<model::ColoredItem>& GetStartedItems() const { return _startedItems; }
    void ShareWithFriends();

    void StartRename();
    void EndRename();

private:
    engine::Routine ShareCo();
    engine::Node* Screen() const;
    engine::ui::ScrollRect* PagesScroll() const;

    // Handlers bound while the screen is enabled.
    engine::Ref<engine::ui::InputField> hookedInput_;
    engine::EventHandlerId select_ = 0, deselect_ = 0, endEdit_ = 0, keyboard_ = 0;
    engine::Ref<engine::ui::ScrollRect> hookedScroll_;
    engine::EventHandlerId scroll_ = 0;
    engine::Ref<engine::ui::Button> galleryButton_, publicationsButton_;
    engine::EventHandlerId galleryClick_ = 0, publicationsClick_ = 0;
    bool hooked_ = false;
};

}  // namespace game::menu
