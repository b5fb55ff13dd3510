/*
 * Drives the profile screen from the preferences store and the list of started pictures.
 * OpenProfile shows the screen and fills each part; CloseProfile ends a rename, empties both lists
 * and hides it. OnEnable and OnDisable bind and release the input, keyboard, tab and scroll
 * events, which lead to the rename pair and the tab state. The avatar chooser reads the started
 * items from here and returns its choice through SetAndSaveAvatar.
 */
#include "game/menu/ProfileManager.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Texture.h"
#include "engine/services/Services.h"
#include "engine/services/ShareSheet.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/common/SnapScroller/ClampedHorizontalScrollSnap.h"
#include "game/configs/AppDataConfig.h"
#include "game/configs/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/menu/LocalImageDownloader.h"
#include "game/menu/MenuClick.h"
#include "game/menu/ProfileTab.h"
#include "game/menu/PublicationsList.h"
#include "game/menu/SimpleItemCell.h"
#include "game/model/Categories.h"
#include "game/utils/CommonStrings.h"
#include "game/utils/DeviceUtils.h"
#include "game/utils/Pathes.h"

namespace game::menu {

using engine::Preferences;
using utils::CommonStrings;

engine::Node* ProfileManager::Screen() const {
    return screen ? screen.get() : node();
}

engine::ui::ScrollRect* ProfileManager::PagesScroll() const {
    auto* s = horScroll.get();
    return s ? s->ScrollRect() : nullptr;
}

// Binds each handler once; hooked_ makes a repeated call harmless. The objects bound to are
// remembered apart from the public fields, so OnDisable releases those same objects even if a
// field has been reassigned since.
void ProfileManager::OnEnable() {
    if (hooked_) return;
    hooked_ = true;
    if (auto* input = playerName.get()) {
        hookedInput_ = input;
        select_ = input->onSelect.Add([this] { StartRename(); });
        deselect_ = input->onDeselect.Add([this] { EndRename(); });
        endEdit_ = input->onEndEdit.Add([this](const std::string&) { EndRename(); });
    }
    // This event is static and not tied to one field, so hiding the keyboard for another input
    // also arrives here; EndRename ignores it when no rename is active.
    keyboard_ = engine::ui::InputField::onKeyboardHidden.Add([this] {
        engine::Log::Warning("[Profile] Keyboard status: hidden.");
        EndRename();
    });
    auto buttonOf = [](ProfileTab* tab) { return tab ? tab->GetComponent<engine::ui::Button>() : nullptr; };
    if (auto* b = buttonOf(tabMyGallery.get())) {
        galleryButton_ = b;
        galleryClick_ = b->onClick.Add([this] { OnTabClick(0); });
    }
    if (auto* b = buttonOf(tabMyPublications.get())) {
        publicationsButton_ = b;
        publicationsClick_ = b->onClick.Add([this] { OnTabClick(1); });
    }
    if (auto* s = PagesScroll()) {
        hookedScroll_ = s;
        scroll_ = s->onValueChanged.Add([this](engine::Vec2 v) { OnScroll(v.x); });
    }
}

void ProfileManager::OnDisable() {
    if (!hooked_) return;
    hooked_ = false;
    if (auto* input = hookedInput_.get()) {
        input->onSelect.Remove(select_);
        input->onDeselect.Remove(deselect_);
        input->onEndEdit.Remove(endEdit_);
    }
    engine::ui::InputField::onKeyboardHidden.Remove(keyboard_);
    if (auto* b = galleryButton_.get()) b->onClick.Remove(galleryClick_);
    if (auto* b = publicationsButton_.get()) b->onClick.Remove(publicationsClick_);
    if (auto* s = hookedScroll_.get()) s->onValueChanged.Remove(scroll_);
    // Emptied so that the next OnEnable starts from nothing, even if a field is unset by then.
    hookedInput_ = {};
    galleryButton_ = publicationsButton_ = {};
    hookedScroll_ = {};
}

// The screen is activated before its parts are filled. The likes total is the one stored at this
// moment; a count that finishes later appears at the next UpdateLikesCount call.
void ProfileManager::OpenProfile() {
    PlayMenuClick();
    Screen()->SetActive(true);
    if (auto* p = publicationsPanel.get()) p->Init();
    InitAvatar();
    InitPlayerName();
    InitMyGalleryItems();
    UpdateLikesCount();
}

void ProfileManager::CloseProfile() {
    PlayMenuClick();
    // Done first so that a name still being typed is saved before the screen goes.
    if (isRenameActive) EndRename();
    if (auto* p = publicationsPanel.get()) p->RemoveItems();
    ClearMyGalleryItems();
    Screen()->SetActive(false);
}

// Page 0 is the gallery and page 1 the publications. The headers change at once, without waiting
// for the scroller to arrive.
void ProfileManager::OnTabClick(int tabIndex) {
    if (auto* s = horScroll.get()) s->GoToScreen(tabIndex);
    if (auto* t = tabMyGallery.get()) t->UpdateStateTab(tabIndex == 0);
    if (auto* t = tabMyPublications.get()) t->UpdateStateTab(tabIndex == 1);
}

void ProfileManager::OnScroll(float position) {
    if (position < 0.5f) {
        if (auto* t = tabMyGallery.get()) t->UpdateStateTab(true);
        if (auto* t = tabMyPublications.get()) t->UpdateStateTab(false);
    } else if (position > 0.5f) {
        if (auto* t = tabMyGallery.get()) t->UpdateStateTab(false);
        if (auto* t = tabMyPublications.get()) t->UpdateStateTab(true);
    }
}

void ProfileManager::InitAvatar() {
    auto* raw = avatarRaw.get();
    if (!raw) return;
    const std::string path = Preferences::GetString(CommonStrings::PathToFileAvatar, "");
    if (path.empty()) {
        raw->SetTexture(defaultAvatar);
        return;
    }
    // A file that no longer decodes leaves the avatar shown now.
    if (auto texture = LocalImageDownloader::DecodeFile(path)) raw->SetTexture(texture);
}

void ProfileManager::SetAndSaveAvatar(const std::string& path) {
    // Stored before InitAvatar, which reads the path back from the preferences. The path is kept
    // even if the file fails to decode.
    Preferences::SetString(CommonStrings::PathToFileAvatar, path);
    InitAvatar();
}

void ProfileManager::InitPlayerName() {
    if (auto* input = playerName.get())
        input->SetTextWithoutNotify(Preferences::GetString(CommonStrings::PlayerName, ""));
}

void ProfileManager::UpdateLikesCount() {
    if (auto* t = likesCountText.get())
        t->SetText(std::to_string(Preferences::GetInt(CommonStrings::LikesCountKey, 0)));
}

// Fills the gallery with one cell per started picture and keeps the list for the avatar chooser.
// It does not remove earlier cells, so ClearMyGalleryItems must run between two fills.
void ProfileManager::InitMyGalleryItems() {
    auto* parent = finishedContent.get();
    if (utils::DeviceUtils::IsTablet() && parent)
        if (auto* grid = parent->GetComponent<engine::ui::GridLayoutGroup>()) {
            grid->constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
            grid->constraintCount = kTabletColumns;
            grid->padding.left = kTabletLeftPadding;
        }
    auto* gm = core::GameManager::Instance.get();
    // A missing manager or missing items data gives an empty list, treated like a player who has
    // started nothing.
    _startedItems =
        gm && gm->itemsData ? gm->itemsData->GetStartedItems() : std::vector<model::ColoredItem>{};
    if (_startedItems.empty()) return;
    // Hidden as soon as there are started items, even if none of them ends up with a preview cell.
    if (auto* icon = pictureIcon.get()) icon->SetActive(false);
    auto* tmpl = itemCellTemplate.get();
    if (!tmpl || !parent) return;
    for (const auto& item : _startedItems) {
        engine::Node* n = engine::Node::Clone(tmpl, parent);
        n->SetActive(true);
        auto* cell = n->GetComponent<SimpleItemCell>();
        auto path = utils::Pathes::GetPathToPreviewFreeMode(item.collectionId, item.itemName);
        // A picture without a preview path gets no cell, though it stays in _startedItems.
        if (!cell || !path)
            engine::Node::Destroy(n);
        else
            cell->LoadImage(*path);
    }
}

void ProfileManager::ClearMyGalleryItems() {
    if (auto* parent = finishedContent.get())
        for (engine::Node* child : parent->Children()) engine::Node::Destroy(child);
    // From here on GetStartedItems returns nothing until the gallery is filled again.
    _startedItems.clear();
}

// Reached when the name field is selected, or called directly. The flag goes up before the field
// is activated, so a select event raised by the activation returns at the guard.
void ProfileManager::StartRename() {
    if (isRenameActive) return;
    isRenameActive = true;
    if (auto* input = playerName.get()) {
        input->ActivateInputField();
        if (auto* t = input->textComponent.get()) t->SetColor(colorNameTextOnRename);
    }
    if (auto* line = lineName.get()) line->SetColor(colorNameTextOnRename);
}

// Losing the selection, finishing the edit, hiding the keyboard and closing the profile all lead
// here, often for one and the same rename. The first call saves the name and restores the colours;
// the others find the flag down and return.
void ProfileManager::EndRename() {
    if (!isRenameActive) return;
    isRenameActive = false;
    auto* input = playerName.get();
    if (input) {
        if (auto* t = input->textComponent.get()) t->SetColor(colorNameText);
        Preferences::SetString(CommonStrings::PlayerName, input->text());
        // Last: deactivating raises the end of the edit again, which finds renaming over.
        input->DeactivateInputField();
    }
    if (auto* line = lineName.get()) line->SetColor(colorNameText);
}

void ProfileManager::ShareWithFriends() {
    StartRoutine(ShareCo());
}

engine::Routine ProfileManager::ShareCo() {
    co_await engine::Wait::Seconds(0.1);
    // Tested after the delay, not at the tap: two taps within 0.1 seconds start two routines, the
    // first to wake raises the flag and the second ends here.
    if (wasProcessShareStarted) co_return;
    wasProcessShareStarted = true;
    PlayMenuClick();
    engine::ShareRequest request;
    request.text = engine::Localization::Get("AppNameAndroid");
    if (auto* gm = core::GameManager::Instance.get()) request.url = gm->config.appData.commonSharingLink;
    // The answer can arrive after this component is gone, so the callback holds a checked
    // reference instead of this. The flag stays up until then, which blocks further shares.
    engine::Ref<ProfileManager> self(this);
    engine::Services::Share().Share(request, [self](const engine::ShareResult& r) {
        engine::Log::Info("Share result: " + r.result + ", selected app: " + r.chosenApp);
        if (auto* p = self.get()) p->wasProcessShareStarted = false;
    });
}

}  // namespace game::menu
