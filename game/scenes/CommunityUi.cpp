/*
 * Builds the interface of the community feature in code: gallery cells, toasts, the menu's
 * community dialog, the finish screen's dialog and the buttons that open it. Each builder creates
 * its nodes, writes their pointers into the fields of a dialog or item component, and returns that
 * component, which does the later work. Both dialogs share a window root and a panel body, then
 * add their own rows downwards from the picture, each offset derived from the one above. They end
 * hidden and with the back-key closers registered. Click handlers hold engine references and test
 * them, so a click that outlives its target does nothing.
 */
#include "game/scenes/CommunityUi.h"

#include <string>

#include "engine/core/App.h"
#include "engine/core/Node.h"
#include "engine/platform/Config.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/coloring/FinishCommunityDialog.h"
#include "game/coloring/FinishScreenManager.h"
#include "game/coloring/GeneralColoringManager.h"
#include "game/coloring/ShareToBubble.h"
#include "game/common/NativeBackController.h"
#include "game/common/NativeBackObjectUI.h"
#include "game/community/CommunityImageNotification.h"
#include "game/community/UploadedItem.h"
#include "game/configs/AppDataConfig.h"
#include "game/configs/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/dialogs/MorePublicationsPopup.h"
#include "game/menu/CommunityDialog.h"
#include "game/scenes/AppDialogs.h"
#include "game/scenes/SceneUi.h"

namespace game::scenes {

using engine::Node;
using engine::Vec2;
using namespace engine::ui;
using common::NativeBackController;
using common::UIObjectType;

namespace {

engine::Color C(const std::string& html) { return SceneUi::ParseColor(html); }



// The text goes in as a term. Callers with a literal text, such as "..." or "AD", pass an empty
// term to FillLabel and call SetText on the result instead. An empty term here leaves a label for
// the dialog to fill, as with the like count.
Text* TextBox(const char* name, Node* parent, Vec2 anchor, Vec2 size, Vec2 pos, const std::string& term, int fontSize,
              engine::Color color, bool bold) {
    auto* rt = SceneUi::Box(name, parent, anchor, size, pos);
    return SceneUi::FillLabel(rt->node(), term, fontSize, color, bold);
}

// Image and Button sit on the same node and the label is filled in under it. The label pointer is
// handed out only when labelOut is given; the publish button needs it because its dialog keeps the
// text in a field of its own.
Button* MakeButton(const char* name, Node* parent, Vec2 anchor, Vec2 size, Vec2 pos, engine::Color color,
                   const std::string& term, int fontSize, engine::Color textColor, Text** labelOut = nullptr) {
    auto* rt = SceneUi::Box(name, parent, anchor, size, pos);
    rt->node()->AddComponent<Image>()->SetColor(color);
    auto* b = rt->node()->AddComponent<Button>();
    Text* t = SceneUi::FillLabel(rt->node(), term, fontSize, textColor, true);
    if (labelOut) *labelOut = t;
    return b;
}

// The root of a window: over the whole parent, with its back-key kind and a dimmed backdrop.
template <class D>
D* WindowRoot(const char* name, Node* parent, UIObjectType type, const CommunityUiConfig& cfg) {
    // D needs a backImage field. The root is still active on return, so each builder switches it
    // off itself once the rest of the window is wired.
    auto* rt = RectTransform::Create(name, parent);
    rt->Stretch();
    rt->node()->AddComponent<common::NativeBackObjectUI>()->objectType = type;
    auto* d = rt->node()->AddComponent<D>();
    auto* back = SceneUi::CreatePanel("Backdrop", rt->node(), C(cfg.backdropColor));
    d->backImage = back;
    return d;
}

// A horizontal gallery: a clipped scroll view whose content the dialog fills with cells.
ScrollRect* Gallery(Node* parent, Vec2 size, Vec2 pos, Node** contentOut) {
    auto* rt = SceneUi::Box("Gallery", parent, {0.5f, 1}, size, pos, {0.5f, 1});
    // The colour has zero alpha, so the view adds no tint over the panel. Its raycast setting
    // stays at the default, unlike the decorative images here that turn it off.
    rt->node()->AddComponent<Image>()->SetColor(engine::Color(0, 0, 0, 0));
    auto* scroll = rt->node()->AddComponent<ScrollRect>();
    scroll->vertical = false;
    // The view's own box is the viewport, so content is measured against the same rectangle that
    // was sized here.
    scroll->SetViewport(rt);
    auto* content = RectTransform::Create("Content", rt->node());
    // Anchored to the left edge over the full height with the pivot on the left: a wider content
    // grows to the right only and the first cell keeps its place. The starting width is that of
    // the view, and the height delta of 0 means exactly as tall as the view.
    content->SetAnchors({0, 0}, {0, 1});
    content->SetPivot({0, 0.5f});
    content->SetSizeDelta({size.x, 0});
    content->SetAnchoredPosition({0, 0});
    scroll->content = content;
    *contentOut = content->node();
    return scroll;
}

// The icon starts at alpha 0 and lets taps through to the gallery under it. The caller gets the
// CanvasGroup, not the node, since the dialog shows and hides it through that group.
CanvasGroup* RefreshIcon(Node* parent, const CommunityUiConfig& cfg, Vec2 pos) {
    auto* rt = SceneUi::Box("RefreshIcon", parent, {0.5f, 1}, {80, 80}, pos);
    rt->node()->AddComponent<Image>()->SetColor(C(cfg.accentColor));
    SceneUi::FillLabel(rt->node(), "", cfg.smallFontSize, C(cfg.buttonTextColor), true)->SetText("...");
    auto* g = rt->node()->AddComponent<CanvasGroup>();
    g->SetAlpha(0);
    g->blocksRaycasts = false;
    return g;
}

// D needs only a CloseDialog method. The offset keeps 16 units between the button and the panel's
// top right corner: with closeSize 80 the centre lies at -40 - 16 = -56 on both axes.
template <class D>
void CloseButton(Node* panel, const CommunityUiConfig& cfg, D* dialog) {
    auto* b = MakeButton("Close", panel, {1, 1}, {cfg.closeSize, cfg.closeSize},
                         {-cfg.closeSize * 0.5f - 16, -cfg.closeSize * 0.5f - 16}, C(cfg.secondaryColor), "",
                         cfg.fontSize, C(cfg.textColor));
    // This lookup relies on FillLabel naming its child "Label"; the two must change together.
    b->node()->Find("Label")->GetComponent<Text>()->SetText("X");
    // The handler keeps a reference rather than the raw pointer, so that a dialog destroyed before
    // the click is seen as null.
    engine::Ref<D> ref(dialog);
    b->onClick.Add([ref] {
        if (auto* d = ref.get()) d->CloseDialog();
    });
}

// The panel both community dialogs share: background, title, close button and the large picture with its
// loading overlay (the picture's frame is the panel's child "MainImage"). Returns the panel.
template <class D>
Node* DialogBody(D* d, const CommunityUiConfig& cfg, Vec2 size, float imageSize) {
    // D must offer mainImage, overlayImage and CloseDialog. The picture's top edge is fixed 150
    // below the panel's top, and both builders repeat that 150 in their row and toast sums, so a
    // change here has to be made there too. The title is 240 narrower than the panel, which leaves
    // 120 on each side and keeps it clear of the close button.
    Node* root = d->node();
    RectTransform* panel = SceneUi::Box("Body", root, {0.5f, 0.5f}, size, {0, 0});
    panel->node()->AddComponent<Image>()->SetColor(C(cfg.panelColor));
    Node* p = panel->node();
    TextBox("Title", p, {0.5f, 1}, {size.x - 240, 120}, {0, -70}, "Dialogs/Community/Title", cfg.titleFontSize,
            C(cfg.textColor), true);
    CloseButton(p, cfg, d);

    // The node name is part of the contract: the menu builder finds this frame by "MainImage" to
    // hang its badges on it.
    RectTransform* frame = SceneUi::Box("MainImage", p, {0.5f, 1}, {imageSize, imageSize}, {0, -150}, {0.5f, 1});
    frame->node()->AddComponent<Image>()->SetColor(C(cfg.cellColor));
    auto* mainRt = RectTransform::Create("Picture", frame->node());
    // Insetting the picture by cellBorder lets the frame's colour show as a border. The overlay
    // uses the same inset, so it covers the picture and not the border.
    mainRt->Stretch(cfg.cellBorder, cfg.cellBorder, cfg.cellBorder, cfg.cellBorder);
    auto* main = mainRt->node()->AddComponent<RawImage>();
    main->SetRaycastTarget(false);
    auto* overlayRt = RectTransform::Create("Overlay", frame->node());
    overlayRt->Stretch(cfg.cellBorder, cfg.cellBorder, cfg.cellBorder, cfg.cellBorder);
    auto* overlay = overlayRt->node()->AddComponent<Image>();
    overlay->SetColor(C(cfg.overlayColor));
    overlay->SetRaycastTarget(false);
    d->mainImage = main;
    d->overlayImage = overlay;
    return p;
}

}  // namespace

// Each call reads the configuration again and returns a copy, so an edit to one result does not
// reach interfaces already built.
CommunityUiConfig CommunityUi::Config() {
    CommunityUiConfig cfg;
    engine::Config::Read("CommunityUiConfig", cfg);
    return cfg;
}

// The cell is anchored and pivoted at the middle of its left edge, so its x position is the
// distance of its left side from the content's start. Size is a parameter because the two
// galleries use different cell sizes.
community::UploadedItem* CommunityUi::BuildCell(const CommunityUiConfig& cfg, Node* parent, float size) {
    auto* root = SceneUi::Box("UploadedItem", parent, {0, 0.5f}, {size, size}, {0, 0}, {0, 0.5f});
    root->node()->AddComponent<Image>()->SetColor(C(cfg.cellColor));
    auto* mask = RectTransform::Create("Mask", root->node());
    mask->Stretch(cfg.cellBorder, cfg.cellBorder, cfg.cellBorder, cfg.cellBorder);
    // The picture and its overlay live under the mask and are clipped to the inside of the border.
    // The loading sign and the badge hang on the root instead and are not clipped by it.
    mask->node()->AddComponent<RectMask>();
    auto* imageRt = RectTransform::Create("Image", mask->node());
    imageRt->Stretch();
    auto* raw = imageRt->node()->AddComponent<RawImage>();
    auto* button = imageRt->node()->AddComponent<Button>();
    auto* overlayRt = RectTransform::Create("Overlay", mask->node());
    overlayRt->Stretch();
    auto* overlay = overlayRt->node()->AddComponent<Image>();
    overlay->SetColor(C(cfg.overlayColor));
    auto* circle = SceneUi::Box("LoadingCircle", root->node(), {0.5f, 0.5f}, {size * 0.5f, 60}, {0, 0});
    SceneUi::FillLabel(circle->node(), "", cfg.smallFontSize, C(cfg.mutedTextColor), true)->SetText("...");
    circle->node()->SetActive(false);
    // The badge sits 4 units inside the border at the top left: with cellBorder 6 its corner is at
    // (10, -10). It starts inactive, as does the loading sign, until something marks the cell.
    auto* badge = SceneUi::Box("YourArtIcon", root->node(), {0, 1}, {100, 48}, {cfg.cellBorder + 4, -cfg.cellBorder - 4}, {0, 1});
    auto* badgeImage = badge->node()->AddComponent<Image>();
    badgeImage->SetColor(C(cfg.accentColor));
    badgeImage->SetRaycastTarget(false);
    SceneUi::FillLabel(badge->node(), "Dialogs/Community/YourArt", cfg.smallFontSize - 4, C(cfg.buttonTextColor), true);
    badge->node()->SetActive(false);

    auto* item = root->node()->AddComponent<community::UploadedItem>();
    item->image = raw;
    item->overlayImage = overlay;
    item->loadingCircle = circle->node();
    item->button = button;
    item->yourArtBadge = badge->node();
    return item;
}

// y is the height of the toast's bottom edge above the parent's bottom, as anchor and pivot are
// both at the bottom. The toast starts transparent and never takes taps here, since both its image
// and its group have raycasts turned off.
community::CommunityImageNotification* CommunityUi::BuildToast(const CommunityUiConfig& cfg, Node* parent, float y) {
    auto* rt = SceneUi::Box("Toast", parent, {0.5f, 0}, cfg.toastSize, {0, y}, {0.5f, 0});
    auto* bg = rt->node()->AddComponent<Image>();
    bg->SetColor(C(cfg.toastColor));
    bg->SetRaycastTarget(false);
    auto* group = rt->node()->AddComponent<CanvasGroup>();
    group->SetAlpha(0);
    group->blocksRaycasts = false;
    auto* toast = rt->node()->AddComponent<community::CommunityImageNotification>();
    toast->canvasGroup = group;
    toast->infoText = SceneUi::FillLabel(rt->node(), "", cfg.fontSize, C(cfg.toastSuccessColor), true);
    // Both colours are parsed once here and stored, so the component can switch between success
    // and failure without the configuration.
    toast->colotTextSuccess = C(cfg.toastSuccessColor);
    toast->colotTextFailed = C(cfg.toastFailedColor);
    return toast;
}

menu::CommunityDialog* CommunityUi::BuildMenuDialog(const CommunityUiConfig& cfg, Node* parent) {
    // The scope object lives until the function returns, so all wiring below, including the final
    // SetActive(false), is done while it is open.
    engine::ConstructionScope scope;
    auto* d = WindowRoot<menu::CommunityDialog>("CommunityDialog", parent, UIObjectType::Dialog_Community_Menu, cfg);
    const Vec2 size = cfg.menuPanelSize;
    const float imageSize = cfg.menuMainImageSize;
    Node* p = DialogBody(d, cfg, size, imageSize);
    Node* frame = p->Find("MainImage");
    const engine::Color text = C(cfg.textColor), muted = C(cfg.mutedTextColor), onButton = C(cfg.buttonTextColor);

    auto* ad = SceneUi::Box("AdIcon", frame, {1, 1}, {90, 56}, {-12, -12}, {1, 1});
    ad->node()->AddComponent<Image>()->SetColor(C(cfg.badgeColor));
    SceneUi::FillLabel(ad->node(), "", cfg.smallFontSize, onButton, true)->SetText("AD");
    ad->node()->SetActive(false);
    d->adIcon = ad->node();
    // The edition a sibling picture came from, over the picture's bottom edge.
    struct BadgeSpec {
        const char* name;
        const char* term;
        engine::Ref<Node> menu::CommunityDialog::*field;
    };
    // Each row ties a node name and a term to the dialog field that receives the node, through a
    // pointer to member. A further edition needs a row here, a field in the dialog and a case in
    // openStorePage below.
    const BadgeSpec badges[] = {
        {"VelmoDorselBadge", "Dialogs/Community/FromVelmoDorsel", &menu::CommunityDialog::velmoDorselBadge},
        {"VelmoNimraBadge", "Dialogs/Community/FromVelmoNimra", &menu::CommunityDialog::velmoNimraBadge},
        {"VelmoQuabelBadge", "Dialogs/Community/FromVelmoQuabel", &menu::CommunityDialog::velmoQuabelBadge},
        {"VelmoTavrinBadge", "Dialogs/Community/FromVelmoTavrin", &menu::CommunityDialog::velmoTavrinBadge},
        {"VelmoWendritBadge", "Dialogs/Community/FromVelmoWendrit", &menu::CommunityDialog::velmoWendritBadge},
        {"VelmoTorvikBadge", "Dialogs/Community/FromVelmoTorvik", &menu::CommunityDialog::velmoTorvikBadge},
        {"Ostrel3dBadge", "Dialogs/Community/FromOstrel3D", &menu::CommunityDialog::ostrel3dBadge},
        {"VelmoQuabel3DBadge", "Dialogs/Community/FromVelmoQuabel3D", &menu::CommunityDialog::velmoQuabel3DBadge},
    };
    for (const auto& b : badges) {
        // All badges get the same box on the picture's lower edge, so two active ones would cover
        // each other. Each starts inactive.
        auto* rt = SceneUi::Box(b.name, frame, {0.5f, 0}, {imageSize - 40, 60}, {0, 16}, {0.5f, 0});
        rt->node()->AddComponent<Image>()->SetColor(C(cfg.toastColor));
        SceneUi::FillLabel(rt->node(), b.term, cfg.smallFontSize, onButton, true);
        rt->node()->SetActive(false);
        d->*(b.field) = rt->node();
    }

    // Likes and the like button under the picture.
    const float rowY = -150 - imageSize - 30 - cfg.buttonHeight * 0.5f;
    // rowY is the middle of the row, measured down from the panel's top: with imageSize 800 and
    // buttonHeight 100 it is -150 - 800 - 30 - 50 = -1030. The row then begins at -980, 30 below
    // the picture's bottom at -950.
    d->likesText = TextBox("LikesText", p, {0.5f, 1}, {160, cfg.buttonHeight}, {-60, rowY}, "", cfg.titleFontSize, text,
                           true);
    // The caption is a child of the number, so it moves and hides with it. The offset of -130 is
    // half its width of 260, which puts it to the left of the number.
    auto* likesLabel = SceneUi::Box("LikesLabel", d->likesText->node(), {0, 0.5f}, {260, cfg.buttonHeight}, {-130, 0});
    SceneUi::FillLabel(likesLabel->node(), "Dialogs/Community/Likes", cfg.fontSize, muted, false, TextAnchor::MiddleLeft);
    auto* like = MakeButton("LikeButton", p, {0.5f, 1}, {280, cfg.buttonHeight}, {220, rowY}, C(cfg.badgeColor),
                            "Dialogs/Community/Like", cfg.fontSize, onButton);
    d->likeButton = like;
    d->likeButtonGroup = like->node()->AddComponent<CanvasGroup>();

    // The other players' versions.
    const float galleryTop = rowY - cfg.buttonHeight * 0.5f - 70;
    // galleryTop is the gallery's upper edge and the caption is set 30 above it. Following the
    // example above, it is -1030 - 50 - 70 = -1150, so the gap of 70 under the like row has to
    // hold the caption.
    TextBox("GalleryCaption", p, {0.5f, 1}, {size.x - 80, 50}, {0, galleryTop + 30}, "Dialogs/Community/OtherVersions",
            cfg.smallFontSize, muted, false);
    Node* content = nullptr;
    auto* scroll = Gallery(p, {size.x - 40, cfg.menuCellSize + 20}, {0, galleryTop}, &content);
    d->contentScroll = scroll;
    d->itemsParent = content;
    d->cellSize = cfg.menuCellSize;
    d->cellSpacing = cfg.cellSpacing;
    d->refreshIcon = RefreshIcon(p, cfg, {-size.x * 0.5f + 60, galleryTop - cfg.menuCellSize * 0.5f});
    const CommunityUiConfig copy = cfg;
    // The lambda captures its own copy of the configuration because cfg is a reference to the
    // caller's object, which may be gone when the dialog makes cells later.
    d->cellTemplate = [copy](Node* parent) { return CommunityUi::BuildCell(copy, parent, copy.menuCellSize); };

    MakeButton("ColoringButton", p, {0.5f, 0}, {size.x - 160, cfg.buttonHeight}, {0, 40 + cfg.buttonHeight * 0.5f},
               C(cfg.accentColor), "Dialogs/Community/ColorIt", cfg.fontSize, onButton);
    // The button is found again by name, so the string here and the one given to MakeButton must
    // match.
    d->coloringButton = p->Find("ColoringButton")->GetComponent<Button>();
    // Toasts over the lower part of the picture.
    d->communityNotification = BuildToast(cfg, p, size.y - 150 - imageSize + 40);
    // The game manager is looked up at each click, and without one nothing opens. The hub Own
    // returns from inside the switch, so OpenUrl is not reached for the player's own edition.
    d->openStorePage = [](community::Hub hub) {
        auto* gm = core::GameManager::Instance.get();
        if (!gm) return;
        const auto& app = gm->config.appData;
        std::string url;
        switch (hub) {
            case community::Hub::Quabel: url = app.VelmoQuabelMarketUrl(); break;
            case community::Hub::Dorsel: url = app.VelmoDorselMarketUrl(); break;
            case community::Hub::Nimra: url = app.VelmoNimraMarketUrl(); break;
            case community::Hub::Tavrin: url = app.VelmoTavrinMarketUrl(); break;
            case community::Hub::Wendrit: url = app.VelmoWendritMarketUrl(); break;
            case community::Hub::Torvik: url = app.VelmoTorvikMarketUrl(); break;
            case community::Hub::Ostrel3D: url = app.Ostrel3DMarketUrl(); break;
            case community::Hub::Quabel3D: url = app.VelmoQuabel3DMarketUrl(); break;
            case community::Hub::Own: return;
        }
        engine::Services::Urls().OpenUrl(url);
    };
    d->node()->SetActive(false);
    RegisterBackKeys();
    return d;
}

// progress is a callback, not a value, so the dialog can ask for the current progress later.
// publicationsPopup may be null: the finish screen passes null when there is no game manager.
coloring::FinishCommunityDialog* CommunityUi::BuildFinishDialog(const CommunityUiConfig& cfg, Node* parent,
                                                                std::function<int()> progress,
                                                                dialogs::DialogManager* publicationsPopup) {
    engine::ConstructionScope scope;
    using coloring::FinishCommunityDialog;
    auto* d = WindowRoot<FinishCommunityDialog>("FinishCommunityDialog", parent, UIObjectType::Dialog_Community_Finish,
                                                cfg);
    d->freeModeProgress = std::move(progress);
    d->publicationsPopup = publicationsPopup;
    d->necessaryProgressToPublish = cfg.necessaryProgressToPublish;
    const Vec2 size = cfg.finishPanelSize;
    const float imageSize = cfg.finishMainImageSize;
    Node* p = DialogBody(d, cfg, size, imageSize);
    const engine::Color text = C(cfg.textColor), muted = C(cfg.mutedTextColor), onButton = C(cfg.buttonTextColor);

    // Likes, like, publish and back-to-my-picture under the picture.
    const float rowY = -150 - imageSize - 30 - cfg.buttonHeight * 0.5f;
    // Same sum as in the menu dialog, with this dialog's own picture size. Only the x offsets
    // differ, because the label and the like button are wider here.
    d->likesText = TextBox("LikesText", p, {0.5f, 1}, {160, cfg.buttonHeight}, {-90, rowY}, "", cfg.titleFontSize, text,
                           true);
    auto* likesLabel = SceneUi::Box("LikesLabel", d->likesText->node(), {0, 0.5f}, {300, cfg.buttonHeight}, {-150, 0});
    SceneUi::FillLabel(likesLabel->node(), "Dialogs/Community/Likes", cfg.fontSize, muted, false, TextAnchor::MiddleLeft);
    auto* like = MakeButton("LikeButton", p, {0.5f, 1}, {300, cfg.buttonHeight}, {250, rowY}, C(cfg.badgeColor),
                            "Dialogs/Community/Like", cfg.fontSize, onButton);
    d->likeButton = like;
    d->likeButtonGroup = like->node()->AddComponent<CanvasGroup>();
    Text* publishText = nullptr;
    // The publish button takes the same row as the likes and the like button and spans nearly the
    // whole panel, so they overlap when shown together.
    d->publishButton = MakeButton("PublishButton", p, {0.5f, 1}, {size.x - 160, cfg.buttonHeight}, {0, rowY},
                                  C(cfg.accentColor), "Dialogs/Community/Publish", cfg.fontSize, onButton, &publishText);
    d->publishButtonText = publishText;
    // One button height plus 24 further down, so the gap between the two buttons is 24: from rowY
    // -1030 with height 100 this gives -1154.
    const float row2Y = rowY - cfg.buttonHeight - 24;
    d->backToArtButton = MakeButton("BackToArtButton", p, {0.5f, 1}, {size.x - 160, cfg.buttonHeight}, {0, row2Y},
                                    C(cfg.secondaryColor), "Dialogs/Community/BackToArt", cfg.fontSize, text);

    // The allowance.
    const float countY = row2Y - cfg.buttonHeight * 0.5f - 40;
    // The caption is right-aligned and the number stands to its right, so they read as one line.
    // With row2Y -1154, countY is -1154 - 50 - 40 = -1244, and the row of height 60 starts 10
    // below the button above it.
    auto* countRow = SceneUi::Box("PublicationsLeft", p, {0.5f, 1}, {560, 60}, {-40, countY});
    SceneUi::FillLabel(countRow->node(), "Dialogs/Community/PublicationsLeft", cfg.smallFontSize, muted, false, TextAnchor::MiddleRight);
    d->countPublicationsText =
        TextBox("CountPublicationsText", p, {0.5f, 1}, {100, 60}, {290, countY}, "", cfg.fontSize, text, true);

    // The player's item first, then the other players' versions.
    const float cell = cfg.finishCellSize;
    // The count row reaches 30 below countY, so this leaves another 30 before the gallery: -1244 -
    // 60 = -1304 in the same example.
    const float galleryTop = countY - 60;
    Node* content = nullptr;
    const float galleryWidth = size.x - 40;
    auto* scroll = Gallery(p, {galleryWidth, cell}, {0, galleryTop}, &content);
    d->contentScroll = scroll;
    // Both fields point at the same content node, so the player's cell scrolls together with the
    // others.
    d->itemsContainer = content;
    d->playerItemParent = content;
    d->cellSize = cell;
    d->cellSpacing = cfg.cellSpacing;
    d->refreshIcon = RefreshIcon(p, cfg, {0, galleryTop - cell * 0.5f});
    // The placeholder leaves room for the player's own cell and two spacings. With a gallery of
    // 960, a cell of 300 and a spacing of 20 it is 960 - 300 - 40 = 620 wide. It is pinned to the
    // gallery's right edge, 20 from the panel's side, so the player's cell at the left stays
    // visible.
    const float noneWidth = galleryWidth - cell - 2 * cfg.cellSpacing;
    auto* none = SceneUi::Box("NoPicturesIcon", p, {1, 1}, {noneWidth, cell}, {-20, galleryTop}, {1, 1});
    none->node()->AddComponent<Image>()->SetColor(C(cfg.cellColor));
    // Two lines' room above the second text: the message wraps in the narrow box.
    const float t1Height = cfg.fontSize * 2.6f;
    // The y offset keeps the lower edge at -5 for every font size: at size 30 the height is 78 and
    // the centre is 39 - 5 = 34. The second text is 60 high around -40 and so starts at -10, just
    // below.
    auto* t1 = SceneUi::Box("Text1", none->node(), {0.5f, 0.5f}, {noneWidth - 40, t1Height}, {0, t1Height / 2 - 5});
    d->noPicturesText1 = SceneUi::FillLabel(t1->node(), "", cfg.fontSize, text, true);
    auto* t2 = SceneUi::Box("Text2", none->node(), {0.5f, 0.5f}, {noneWidth - 40, 60}, {0, -40});
    d->noPicturesText2 = SceneUi::FillLabel(t2->node(), "", cfg.smallFontSize, muted, false);
    none->node()->SetActive(false);
    d->noPicturesIcon = none->node();
    const CommunityUiConfig copy = cfg;
    d->cellTemplate = [copy](Node* parent) { return CommunityUi::BuildCell(copy, parent, copy.finishCellSize); };
    // The last argument is the height of the picture's bottom edge above the panel's bottom, plus
    // 40. For a panel 1600 high and a picture of 800 it is 1600 - 150 - 800 + 40 = 690, where the
    // picture ends at 650.
    d->communityNotification = BuildToast(cfg, p, size.y - 150 - imageSize + 40);

    // The rules screen, over the panel, with its own back-key kind.
    auto* rules = RectTransform::Create("RulesScreen", d->node());
    // The rules screen is a child of the dialog's root, not of its panel, so it stretches over the
    // whole window and disappears when the dialog is switched off.
    rules->Stretch();
    rules->node()->AddComponent<common::NativeBackObjectUI>()->objectType = UIObjectType::Dialog_Community_Rules;
    SceneUi::CreatePanel("Backdrop", rules->node(), C(cfg.backdropColor));
    auto* rulesBody = SceneUi::Box("Body", rules->node(), {0.5f, 0.5f}, {size.x - 80, 720}, {0, 0});
    rulesBody->node()->AddComponent<Image>()->SetColor(C(cfg.panelColor));
    TextBox("Title", rulesBody->node(), {0.5f, 1}, {size.x - 160, 110}, {0, -80}, "Dialogs/Community/RulesTitle",
            cfg.titleFontSize, text, true);
    TextBox("Text", rulesBody->node(), {0.5f, 0.5f}, {size.x - 180, 300}, {0, 40}, "Dialogs/Community/RulesText",
            cfg.fontSize, text, false);
    // The two answers are mirrored around the centre: 360 wide at 200 and -200, they leave 40
    // between them.
    d->rulesAgreeButton = MakeButton("Agree", rulesBody->node(), {0.5f, 0}, {360, cfg.buttonHeight},
                                     {200, 60 + cfg.buttonHeight * 0.5f}, C(cfg.accentColor), "Dialogs/Community/Agree",
                                     cfg.fontSize, onButton);
    d->rulesDontAgreeButton = MakeButton("DontAgree", rulesBody->node(), {0.5f, 0}, {360, cfg.buttonHeight},
                                         {-200, 60 + cfg.buttonHeight * 0.5f}, C(cfg.secondaryColor),
                                         "Dialogs/Community/DontAgree", cfg.fontSize, text);
    rules->node()->SetActive(false);
    d->rulesScreen = rules->node();

    d->node()->SetActive(false);
    RegisterBackKeys();
    return d;
}

// Call this after the finish screen's own fields are set, because rawImage, middlePanel,
// imageTransform and finishImageNotification are read once here. A null screen gives null and
// nothing is built.
coloring::FinishCommunityDialog* CommunityUi::AddToFinishScreen(const CommunityUiConfig& cfg,
                                                                coloring::FinishScreenManager* screen,
                                                                std::function<int()> progress) {
    if (!screen) return nullptr;
    Node* root = screen->node();
    dialogs::DialogManager* popup = nullptr;
    if (auto* gm = core::GameManager::Instance.get())
        popup = AppDialogs::BuildMorePublicationsPopup(root, gm->uiManager.get(), gm->adMobManager);
    // progress is passed on as a copy, since the bubble below needs the same callback.
    auto* dialog = BuildFinishDialog(cfg, root, progress, popup);
    dialog->finishMainImage = screen->rawImage;
    engine::Ref<coloring::FinishCommunityDialog> dialogRef(dialog);
    screen->onCommunity = [dialogRef] {
        if (auto* d = dialogRef.get()) d->OpenDialog();
    };

    // The community button and the publish bubble's button, above the picture on the left; the
    // bubble drops down from its button over the picture.
    engine::ConstructionScope scope;
    Node* middle = screen->middlePanel ? screen->middlePanel->node() : root;
    // Half the picture's width serves as its half height too in the sum for y. Without an image
    // transform 480 stands in, as for a picture 960 wide.
    const float half = screen->imageTransform ? screen->imageTransform->sizeDelta().x * 0.5f : 480;
    const Vec2 size = cfg.finishButtonSize;
    // The buttons' lower edge ends 36 above the picture's upper edge: with half 480 and a button
    // height of 80, y is 480 + 16 + 20 + 40 = 556. In x the first button is flush with the
    // picture's left side, and the second follows it after a gap of 20.
    const float y = half + 16 + 20 + size.y * 0.5f;
    const engine::Color onButton = C(cfg.buttonTextColor);
    auto* community = MakeButton("CommunityButton", middle, {0.5f, 0.5f}, size, {-half + size.x * 0.5f, y},
                                 C(cfg.finishButtonColor), "Finish/Community", cfg.fontSize, onButton);
    engine::Ref<coloring::FinishScreenManager> screenRef(screen);
    community->onClick.Add([screenRef] {
        if (auto* s = screenRef.get()) s->OnComunitiButtonClick();
    });
    auto* shareTo = MakeButton("ShareToButton", middle, {0.5f, 0.5f}, size, {-half + size.x * 1.5f + 20, y},
                               C(cfg.secondaryColor), "Finish/Publish", cfg.fontSize, C(cfg.textColor));
    auto* activeIcon = SceneUi::Box("ActiveIcon", shareTo->node(), {1, 1}, {28, 28}, {-10, -10}, {1, 1});
    activeIcon->node()->AddComponent<Image>()->SetColor(C(cfg.badgeColor));

    auto* bubbleRt = SceneUi::Box("ShareToBubble", root, {0.5f, 0.5f}, {size.x + 80, size.y + 60}, {0, 0});
    bubbleRt->node()->AddComponent<Image>()->SetColor(C(cfg.panelColor));
    auto* group = bubbleRt->node()->AddComponent<CanvasGroup>();
    // Hidden through the group rather than by deactivating the node. All three settings matter: an
    // invisible bubble must not be seen, block taps or let its button be pressed.
    group->SetAlpha(0);
    group->blocksRaycasts = false;
    group->interactable = false;
    auto* publish = MakeButton("Publish", bubbleRt->node(), {0.5f, 0.5f}, size, {0, 0}, C(cfg.accentColor),
                               "Dialogs/Community/Publish", cfg.fontSize, onButton);
    // The component sits on the screen's root, not on the bubble's box, and reaches the box
    // through rectBubble and canvasGroup.
    auto* bubble = root->AddComponent<coloring::ShareToBubble>();
    bubble->freeModeProgress = progress;
    bubble->rectShareToButton = shareTo->node()->GetComponent<RectTransform>();
    bubble->rectBubble = bubbleRt;
    bubble->shareToButtonActiveIcon = activeIcon->node();
    bubble->canvasGroup = group;
    bubble->notification = screen->finishImageNotification;
    bubble->tweenTime = cfg.bubbleTweenTime;
    engine::Ref<coloring::ShareToBubble> bubbleRef(bubble);
    bubble->playClick = [] {
        if (auto* m = coloring::GeneralColoringManager::Instance.get()) m->PlayClick();
    };
    // One button serves as a toggle: the state is asked from the bubble at each click, so it stays
    // right when the bubble was closed another way, such as by publishing.
    shareTo->onClick.Add([bubbleRef] {
        if (auto* b = bubbleRef.get()) b->isShown() ? b->HideBubble() : b->ShowBubble();
    });
    publish->onClick.Add([bubbleRef] {
        if (auto* b = bubbleRef.get()) {
            b->PublishImage();
            b->HideBubble();
        }
    });
    return dialog;
}

// Both dialog builders call this, so it runs again for each dialog built. The closers capture no
// dialog; they work on whichever one is open when the key is pressed.
void CommunityUi::RegisterBackKeys() {
    NativeBackController::RegisterWindow<menu::CommunityDialog>(UIObjectType::Dialog_Community_Menu,
                                                                [](menu::CommunityDialog& d) { d.CloseDialog(); });
    // The rules screen is closed before its panel: the panel's kind is under the rules' on the stack.
    NativeBackController::RegisterCloser(UIObjectType::Dialog_Community_Rules, [] {
        std::vector<coloring::FinishCommunityDialog*> open;
        // Returning false says nothing was closed; true is returned only after a rules screen was
        // dismissed.
        if (!NativeBackController::TryFindAllActiveObjects(open)) return false;
        for (auto* d : open)
            if (d->rulesScreen && d->rulesScreen->activeInHierarchy()) {
                // The back key counts as declining the rules, through the method for the decline
                // answer. activeInHierarchy also needs the parents to be active, so a rules screen
                // inside a closed dialog is passed over.
                d->OnDontAgreeClick();
                return true;
            }
        return false;
    });
    NativeBackController::RegisterWindow<coloring::FinishCommunityDialog>(
        UIObjectType::Dialog_Community_Finish, [](coloring::FinishCommunityDialog& d) { d.CloseDialog(); });
}

}  // namespace game::scenes
