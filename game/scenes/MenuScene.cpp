/*
 * Builds the menu's node tree in code from config values, with no prefab behind it. Small helpers
 * make boxes, labels and badges; larger ones stack these into an inactive cell template, which
 * goes inside an inactive page template, which the horizontal pager takes as its cell. Build then
 * works outwards: canvas and managers, pager, header, promo band and screens, dialogs. Order
 * matters, because the header arrows and panels take the finished pager, and the page area gets
 * its final top edge only after the panel config is read. Some nodes are found again by name, so
 * those strings are part of the wiring.
 */
#include "game/scenes/MenuScene.h"

#include <algorithm>
#include <memory>

#include "engine/core/App.h"
#include "engine/core/Node.h"
#include "engine/core/Screen.h"
#include "engine/platform/Config.h"
#include "engine/platform/Localization.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VirtualList.h"
#include "game/common/SnapScroller/NestedChildScrollRect.h"
#include "game/configs/AppDataConfig.h"
#include "game/configs/GameConfig.h"
#include "game/configs/MenuSizesConfig.h"
#include "game/core/GameManager.h"
#include "game/dialogs/FeedbackDialog.h"
#include "game/menu/CategoriesGridAdapter.h"
#include "game/menu/CategoriesManager.h"
#include "game/menu/CategoryGridAdapter.h"
#include "game/menu/CategoryVH.h"
#include "game/menu/CommunityDialog.h"
#include "game/menu/ImageCellVH.h"
#include "game/menu/LocalImageDownloader.h"
#include "game/menu/MenuDialogsManager.h"
#include "game/menu/MenuManager.h"
#include "game/menu/RemoteImageBehaviour.h"
#include "game/menu/MenuCanvasScaler.h"
#include "game/menu/SafeAreaDetection.h"
#include "game/menu/SimpleNotchMover.h"
#include "game/menu/TabsManager.h"
#include "game/model/Categories.h"
#include "game/scenes/CommunityUi.h"
#include "game/scenes/MenuPanels.h"
#include "game/scenes/MenuPanelsConfig.h"
#include "game/scenes/MenuSceneConfig.h"
#include "game/scenes/PromptDialogs.h"
#include "game/scenes/SceneUi.h"
#include "game/utils/DeviceUtils.h"

namespace game::scenes {

using namespace engine;
using namespace engine::ui;
using namespace game::menu;

namespace {

Color C(const std::string& html) {
    return SceneUi::ParseColor(html);
}

// Uses one point as both anchors and pivot, so size is absolute and pos is measured from that same
// point of the parent. With anchor {1, 1} and pos {-16, -16} the box's top right corner sits 16
// units in from the parent's top right corner.
RectTransform* Box(const std::string& name, Node* parent, Vec2 anchor, Vec2 size, Vec2 pos) {
    auto* rt = RectTransform::Create(name, parent);
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

// Raycasts are off so that a press on the label reaches the image or button behind it. The node
// name "Text" is relied on by BuildCellTemplate, which looks it up to rename it.
Text* FillText(Node* parent, const std::string& text, int size, Color color, bool bold) {
    auto* rt = RectTransform::Create("Text", parent);
    rt->Stretch();
    auto* t = rt->node()->AddComponent<Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetColor(color);
    t->alignment = TextAnchor::MiddleCenter;
    t->SetRaycastTarget(false);
    if (bold) t->SetFont(Font::Bold());
    return t;
}

// A coloured badge with a text, in a corner of the cell.
Node* Badge(const std::string& name, Node* cell, Vec2 corner, float width, const std::string& text,
            const std::string& color, const MenuSceneConfig& cfg, Text** textOut = nullptr) {
    // The inset clears the cell's border and leaves 6 units more. Its sign points into the cell:
    // with a border of 10, corner {1, 0} gives {-16, 16}. A coordinate of 0.5 counts as the far
    // side, so a badge at mid-height hangs 16 below the middle.
    const float inset = cfg.cellBorder + 6;
    Vec2 pos{corner.x < 0.5f ? inset : -inset, corner.y < 0.5f ? inset : -inset};
    auto* rt = Box(name, cell, corner, {width, cfg.badgeHeight}, pos);
    auto* img = rt->node()->AddComponent<ui::Image>();
    img->SetColor(C(color));
    img->SetRaycastTarget(false);
    Text* t = FillText(rt->node(), text, cfg.badgeFontSize, C(cfg.badgeTextColor), true);
    if (textOut) *textOut = t;
    return rt->node();
}

std::shared_ptr<engine::Texture> ErrorTexture(const MenuSceneConfig& cfg) {
    // A plain card with a diagonal cross: the picture is missing, not still loading.
    constexpr int kSize = 64;
    // The texture is filled with the card colour first, so the loop below only has to write the
    // cross.
    auto tex = std::make_shared<engine::Texture>(kSize, kSize, Color32(C(cfg.errorColor)));
    auto& img = tex->EditImage();
    const Color32 mark(C(cfg.errorMarkColor));
    // Draws two diagonals, each three pixels thick, in the middle of the 64 pixel card: one from
    // (20, 20) to (43, 43), the other from (20, 43) to (43, 20), since 63 - 20 = 43. With these
    // bounds the second index stays within 19 to 44, so the clamps only come into play if the
    // range is widened.
    for (int i = 20; i < 44; ++i)
        for (int w = -1; w <= 1; ++w) {
            img.At(i, std::clamp(i + w, 0, kSize - 1)) = mark;
            img.At(i, std::clamp(kSize - 1 - i + w, 0, kSize - 1)) = mark;
        }
    return tex;
}

// The root's image is the frame and the picture sits in a smaller mask above it, so the visible
// border is simply the part of the frame left uncovered. Badges hang on the root and not the mask,
// which keeps them out of the picture's clipping.
Node* BuildCellTemplate(Node* parent, const MenuSceneConfig& cfg) {
    auto* root = RectTransform::Create("ImageCell", parent);
    root->SetSizeDelta({400, 400});
    auto* frame = root->node()->AddComponent<ui::Image>();
    frame->SetColor(C(cfg.cellColor));
    frame->SetRaycastTarget(false);

    auto* mask = RectTransform::Create("Mask", root->node());
    mask->Stretch();
    // Offsets are signed towards the parent's right and top, so the minimum is positive and the
    // maximum negative to shrink the mask by the border on all four sides.
    mask->SetOffsetMin({cfg.cellBorder, cfg.cellBorder});
    mask->SetOffsetMax({-cfg.cellBorder, -cfg.cellBorder});
    mask->node()->AddComponent<RectMask>();

    auto* preview = RectTransform::Create("Preview", mask->node());
    preview->Stretch();
    auto* raw = preview->node()->AddComponent<RawImage>();
    preview->node()->AddComponent<Button>();
    auto* loader = preview->node()->AddComponent<RemoteImageBehaviour>();
    loader->rawImage = raw;
    loader->errorTexture = ErrorTexture(cfg);

    auto* overlay = RectTransform::Create("OverlayImage", mask->node());
    overlay->Stretch();
    auto* overlayImage = overlay->node()->AddComponent<ui::Image>();
    overlayImage->SetColor(C(cfg.overlayColor));
    loader->overlayImage = overlayImage;

    // Some badges share a corner and would overlap if shown together: "NewIcon" with "YourArtIcon"
    // at the top left, "Published" with "Progress" at the bottom left.
    Badge("AdIcon", root->node(), {1, 1}, 90, cfg.adBadgeText, cfg.adBadgeColor, cfg);
    Badge("NewIcon", root->node(), {0, 1}, 110, cfg.newBadgeText, cfg.newBadgeColor, cfg);
    Badge("YourArtIcon", root->node(), {0, 1}, 110, cfg.yourArtText, cfg.newBadgeColor, cfg);
    Node* likes = Badge("Likes", root->node(), {1, 0}, 110, "", cfg.likesColor, cfg);
    // The label comes out of FillText as "Text" and is given its own name here. The lookup result
    // is used without a check, so the two names have to change together.
    likes->Find("Text")->SetName("Count Text");
    Badge("Published", root->node(), {0, 0}, 170, cfg.publishedText, cfg.progressBadgeColor, cfg);
    Badge("NewLikesPointer", root->node(), {1, 0.5f}, 40, "!", cfg.adBadgeColor, cfg);
    Badge("Progress", root->node(), {0, 0}, 110, "", cfg.progressBadgeColor, cfg);

    // Comes after the last child is added and named, so that the whole cell exists when its parts
    // are looked up.
    root->node()->AddComponent<ImageCellVH>()->FindParts();
    root->node()->SetActive(false);
    return root->node();
}

// A centred button with a label and a canvas group for its fade, hidden; y is from the anchor's height
// (1 the grid's top, 0.5 its middle).
void GridButton(const std::string& name, Node* parent, const std::string& text, float anchorY, float y,
                const MenuSceneConfig& cfg) {
    // anchorY is also the pivot: with 1, a y of -16 leaves a 16 unit gap under the grid's top;
    // with 0.5, y moves the button's centre from the grid's middle.
    auto* rt = Box(name, parent, {0.5f, anchorY}, cfg.buttonSize, {0, y});
    rt->node()->AddComponent<ui::Image>()->SetColor(C(cfg.buttonColor));
    rt->node()->AddComponent<Button>();
    // Hidden twice over, by zero alpha here and by the inactive node below; showing the button
    // takes both an activation and a raised alpha.
    rt->node()->AddComponent<CanvasGroup>()->SetAlpha(0);
    FillText(rt->node(), text, cfg.buttonFontSize, C(cfg.buttonTextColor), true);
    rt->node()->SetActive(false);
}

Node* Marker(const std::string& name, Node* parent, const std::string& text, const MenuSceneConfig& cfg) {
    auto* rt = RectTransform::Create(name, parent);
    rt->SetAnchors({0, 0.5f}, {1, 0.5f});
    // The anchors span the parent's width, so -120 is relative to it: a 1080 wide grid gives a 960
    // wide text. The height of 200 is absolute, as the vertical anchors coincide.
    rt->SetSizeDelta({-120, 200});
    rt->SetAnchoredPosition({0, 120});
    FillText(rt->node(), text, cfg.markerFontSize, C(cfg.markerColor), false);
    rt->node()->SetActive(false);
    return rt->node();
}

// Stacks title, hint and grid from the top down. The grid fills what is left, and its markers,
// buttons and refresh icon are children of the grid's rect and not of the scrolled "Content", so
// they stay put while cells move.
Node* BuildPage(Node* parent, const MenuSceneConfig& cfg) {
    auto* page = RectTransform::Create("CategoryPage", parent);
    page->SetSizeDelta({1080, 1600});

    auto* title = RectTransform::Create("Title", page->node());
    title->SetAnchors({0, 1}, {1, 1});
    title->SetPivot({0.5f, 1});
    title->SetSizeDelta({-40, cfg.pageTitleHeight});
    title->SetAnchoredPosition({0, 0});
    auto* titleText = title->node()->AddComponent<Text>();
    titleText->SetFontSize(cfg.pageTitleFontSize);
    titleText->SetColor(C(cfg.pageTitleColor));
    titleText->SetFont(Font::Bold());
    titleText->alignment = TextAnchor::MiddleCenter;
    titleText->SetRaycastTarget(false);

    auto* hint = RectTransform::Create("Hint", page->node());
    hint->SetAnchors({0, 1}, {1, 1});
    hint->SetPivot({0.5f, 1});
    hint->SetSizeDelta({-40, cfg.pageHintFontSize * 1.6f});
    // The hint is pulled 8 units up into the title's band, while the grid's top is worked out
    // without that shift. With a title height of 100 and a hint font of 30, the hint covers 92 to
    // 140 and the grid starts at 148.
    hint->SetAnchoredPosition({0, -cfg.pageTitleHeight + 8});
    auto* hintText = hint->node()->AddComponent<Text>();
    hintText->SetText(cfg.pageHint);
    hintText->SetFontSize(cfg.pageHintFontSize);
    hintText->SetColor(C(cfg.pageHintColor));
    hintText->alignment = TextAnchor::MiddleCenter;
    hintText->SetRaycastTarget(false);

    const float top = cfg.pageTitleHeight + cfg.pageHintFontSize * 1.6f;
    auto* gridRect = RectTransform::Create("CategoryGrid", page->node());
    gridRect->Stretch();
    gridRect->SetOffsetMax({0, -top});
    // Clear, but catching the pointer: drags between cells and on empty pages still scroll.
    gridRect->node()->AddComponent<ui::Image>()->SetColor(Color(0, 0, 0, 0));
    auto* scroll = gridRect->node()->AddComponent<game::common::NestedChildScrollRect>();
    // This view scrolls vertically only and the pager in Build horizontally only, so each axis has
    // one owner.
    scroll->horizontal = false;
    scroll->SetViewport(gridRect);
    auto* content = RectTransform::Create("Content", gridRect->node());
    scroll->content = content;
    auto* grid = gridRect->node()->AddComponent<VirtualGrid>();
    grid->axis = VirtualGrid::Axis::Vertical;
    grid->cellTemplate = BuildCellTemplate(gridRect->node(), cfg);

    GridButton("RefreshButton", gridRect->node(), cfg.refreshText, 1, -16, cfg);
    // Under the empty-community marker (which sits above the middle), whatever the grid's height.
    GridButton("DownloadButton", gridRect->node(), cfg.downloadText, 0.5f, -cfg.buttonSize.y, cfg);
    // Takes the same top-centre spot as the refresh button. Unlike the buttons it stays active and
    // is hidden by its alpha alone.
    auto* icon = Box("RefreshingCommunityIcon", gridRect->node(), {0.5f, 1}, {80, 80}, {0, -16});
    auto* iconImage = icon->node()->AddComponent<ui::Image>();
    iconImage->SetColor(C(cfg.buttonColor));
    iconImage->SetRaycastTarget(false);
    icon->node()->AddComponent<CanvasGroup>()->SetAlpha(0);

    auto* adapter = gridRect->node()->AddComponent<CategoryGridAdapter>();
    adapter->grid = grid;
    adapter->noPicturesIcon = Marker("NoPicturesIcon", gridRect->node(), cfg.communityEmptyText, cfg);
    adapter->noPicturesMyArt = Marker("NoPicturesMyArt", gridRect->node(), cfg.myGalleryEmptyText, cfg);
    // Wire follows the assignment of the grid and both markers, so the adapter has them by the
    // time it runs.
    adapter->Wire();

    page->node()->AddComponent<CategoryVH>()->FindParts();
    page->node()->SetActive(false);
    return page->node();
}

// The header's arrow: pages the pager by step.
void Arrow(Node* header, const MenuSceneConfig& cfg, float side, const char* glyph, CategoriesGridAdapter* pager) {
    // Only the sign of side counts: it picks the node's name, the edge it hangs on and the
    // direction of the 16 unit inset.
    auto* rt = Box(side < 0 ? "Previous" : "Next", header, {side < 0 ? 0.0f : 1.0f, 0.5f},
                   {cfg.arrowSize, cfg.arrowSize}, {side < 0 ? 16.0f : -16.0f, 0});
    auto* img = rt->node()->AddComponent<ui::Image>();
    img->SetColor(C(cfg.headerColor));
    FillText(rt->node(), glyph, cfg.arrowFontSize, C(cfg.headerTextColor), true);
    auto* b = rt->node()->AddComponent<Button>();
    // The click handler lives on the button, so it holds the pager through a Ref and checks it on
    // each click. The step and duration are copied because cfg is gone once Build returns.
    engine::Ref<CategoriesGridAdapter> ref(pager);
    const int step = side < 0 ? -1 : 1;
    const float seconds = cfg.snapSeconds;
    b->onClick.Add([ref, step, seconds] {
        auto* p = ref.get();
        // The empty check has to come before the clamp: with no pages the upper bound would be -1,
        // below the lower bound of 0, which std::clamp does not allow.
        if (!p || p->Data.empty() || !p->list) return;
        // Paging stops at the ends and does not wrap: with five pages, "Next" on page 4 asks for 5
        // and gets 4.
        const int target = std::clamp(p->CurrentPage() + step, 0, static_cast<int>(p->Data.size()) - 1);
        p->list->SmoothScrollTo(target, seconds);
    });
}

}  // namespace

// Reads the config itself, so a page can be made without building the menu. The returned node is
// inactive.
engine::Node* MenuScene::BuildPageTemplate(engine::Node* parent) {
    MenuSceneConfig cfg;
    Config::Read("MenuSceneConfig", cfg);
    return BuildPage(parent, cfg);
}

// Fills in the page title only. The other handlers stay empty, and for an empty
// openCommunityDialog Build puts in the menu's own dialog.
MenuScene::Handlers MenuScene::Game() {
    Handlers h;
    h.pageTitle = [](const model::Category& category) {
        // Manager and language are looked up on each call, not captured, so a title asked for
        // before the data is there falls back to categoryTitle and a later call can get the
        // translated one.
        auto* gm = core::GameManager::Instance.get();
        if (!gm || !gm->itemsData) return category.categoryTitle;
        const auto& tags = gm->itemsData->structureTags.tag;
        // tabId is used as an index into the tags; a negative or too large one keeps the
        // category's own title.
        if (category.tabId < 0 || category.tabId >= static_cast<int>(tags.size())) return category.categoryTitle;
        const auto& tag = tags[static_cast<size_t>(category.tabId)];
        const std::string& lang = engine::Localization::CurrentLanguage();
        const std::string& name = lang == "ru" ? tag.ru : lang == "es" ? tag.es : lang == "pt" ? tag.pt : tag.en;
        // Falls back in two steps: with "es" and an empty tag.es the English name is used, and if
        // that is empty too, categoryTitle. Languages other than the three tested start from
        // English.
        return name.empty() ? (tag.en.empty() ? category.categoryTitle : tag.en) : name;
    };
    return h;
}

void MenuScene::Build(Scene& scene) {
    Build(scene, Game());
}

void MenuScene::Build(Scene&, const Handlers& handlers) {
    MenuSceneConfig cfg;
    Config::Read("MenuSceneConfig", cfg);
    configs::MenuSizesConfig sizes;
    sizes.LoadAssets();
    const bool tablet = utils::DeviceUtils::IsTablet();
    // The device class is set before the cell size, side padding and extra offset are read from
    // sizes further down.
    sizes.SetTabletState(tablet);
    // Held until Build returns, so everything created below is made while this scope is open.
    ConstructionScope scope;

    auto* canvas = SceneUi::CreateCanvas("MenuCanvas", nullptr, cfg.referenceResolution, cfg.matchWidthOrHeight, 0);
    Node* root = canvas->node();
    SceneUi::CreatePanel("Background", root, C(cfg.backgroundColor))->SetRaycastTarget(false);

    // The scene's preview queue, made here so it belongs to this scene and not to the one it replaces.
    LocalImageDownloader::instance_ = Node::Create("LocalImageDownloader", root)->AddComponent<LocalImageDownloader>();
    root->AddComponent<MenuManager>();
    auto* dialogsManager = root->AddComponent<MenuDialogsManager>();
    // The callback is static and outlives the menu. Assigning it even when the handler is empty
    // drops whatever an earlier build left there; the end of this method then supplies a default.
    CategoryGridAdapter::openCommunityDialog = handlers.openCommunityDialog;

    // Pages and their grids, between the header and the banner.
    auto* area = RectTransform::Create("Categories", root);
    area->Stretch();
    // Provisional: clears the header only, and is replaced once the height of the promo band and
    // tab bar is known.
    area->SetOffsetMax({0, -cfg.headerHeight});
    auto* pagerRect = RectTransform::Create("CategoriesPager", area->node());
    pagerRect->Stretch();
    pagerRect->node()->AddComponent<ui::Image>()->SetColor(Color(0, 0, 0, 0));
    auto* pagerScroll = pagerRect->node()->AddComponent<ScrollRect>();
    pagerScroll->vertical = false;
    pagerScroll->SetViewport(pagerRect);
    pagerScroll->content = RectTransform::Create("Content", pagerRect->node());
    auto* list = pagerRect->node()->AddComponent<VirtualList>();
    list->axis = VirtualGrid::Axis::Horizontal;
    // One page is as long as the reference resolution is wide.
    list->SetItemLength(cfg.referenceResolution.x);
    list->cellTemplate = BuildPage(pagerRect->node(), cfg);

    auto* pager = pagerRect->node()->AddComponent<CategoriesGridAdapter>();
    pager->list = list;
    pager->cellsPerRow = tablet ? cfg.cellsPerRowTablet : cfg.cellsPerRowPhone;
    pager->cellSize = static_cast<float>(sizes.itemsGridCellSize());
    pager->sidePadding = static_cast<float>(sizes.itemsGridSidePadding());
    pager->cellSpacing = cfg.cellSpacing;
    pager->topSpacing = cfg.topSpacing;
    pager->myGalleryTopSpacing = cfg.myGalleryTopSpacing;
    pager->bottomPadding = cfg.bottomPadding;
    pager->snapSeconds = cfg.snapSeconds;
    pager->flickSpeed = cfg.flickSpeed;
    pager->pageTitle = handlers.pageTitle;
    // Called after the list, sizes and title handler are set, as these are what the adapter works
    // from.
    pager->Wire();

    auto* manager = area->node()->AddComponent<CategoriesManager>();
    manager->categoriesGridAdapter = pager;
    manager->rect = area;
    manager->pagerRect = pagerRect;
    engine::Ref<CanvasScaler> scaler(root->GetComponent<CanvasScaler>());
    // Computed from the current screen size on each call, so it follows a resize; 1 is returned if
    // the scaler is gone. The panels get this same function for the banner's offset.
    manager->canvasScale = [scaler] {
        return scaler ? scaler->ScaleFactorFor(float(Screen::Width()), float(Screen::Height())) : 1.0f;
    };

    auto* header = RectTransform::Create("Header", root);
    header->SetAnchors({0, 1}, {1, 1});
    header->SetPivot({0.5f, 1});
    header->SetSizeDelta({0, cfg.headerHeight});
    header->node()->AddComponent<ui::Image>()->SetColor(C(cfg.headerColor));
    FillText(header->node(), cfg.appTitle, cfg.appTitleFontSize, C(cfg.headerTextColor), true);
    Arrow(header->node(), cfg, -1, "<", pager);
    Arrow(header->node(), cfg, 1, ">", pager);

    // The promo band and the tab bar under the header, the pages below them; the profile and
    // settings screens over the menu.
    MenuPanelsConfig panelsCfg;
    Config::Read("MenuPanelsConfig", panelsCfg);
    const float extra = sizes.extraOffset();
    // Final top edge of the pages: a header of 150 and a band of 560 put it 710 units under the
    // canvas top.
    area->SetOffsetMax({0, -cfg.headerHeight - MenuPanels::TopBandHeight(panelsCfg, tablet, extra)});
    auto* panelsRoot = RectTransform::Create("MenuPanels", root);
    panelsRoot->Stretch();
    // The same node is passed as the band's parent and as the parent of the full-screen panels.
    MenuPanels::Built panels = MenuPanels::Build(panelsRoot->node(), panelsRoot->node(), pager, cfg.headerHeight,
                                                 extra, handlers.openUrl, manager->canvasScale);
    root->AddComponent<MenuCanvasScaler>()->whMatch = panelsCfg.whMatch;
    root->AddComponent<SafeAreaDetection>();
    // Has to follow MenuPanels::Build, which must have made a "TopBand" node under panelsRoot: the
    // result of the lookup is used without a check.
    for (Node* moved : {header->node(), panelsRoot->node()->Find("TopBand")}) {
        auto* notch = moved->AddComponent<SimpleNotchMover>();
        notch->canvas = canvas;
    }
    // The conversion to the base pointer needs the full TabsManager type, so a forward declaration
    // would not be enough here.
    if (auto* menuManager = root->GetComponent<MenuManager>()) menuManager->tabsManager = static_cast<engine::Component*>(panels.tabs);

    // The feedback prompt, over the whole menu; its countdown lives in the dialogs holder.
    static const configs::AppDataConfig noApp;
    // Without a game manager the dialog is built from a default config, which is static so that a
    // reference to it stays valid after Build returns.
    auto* gm = core::GameManager::Instance.get();
    dialogsManager->feedbackDialog =
        PromptDialogs::BuildFeedbackDialog(root, gm ? gm->config.appData : noApp, PromptDialogs::Game());

    // The community dialog a community picture opens, unless the caller opens its own.
    auto* community = CommunityUi::BuildMenuDialog(CommunityUi::Config(), root);
    // The dialog is built and handed to the manager in either case; only the static callback below
    // depends on the caller's handler.
    dialogsManager->communityDialog = community;
    if (!handlers.openCommunityDialog) {
        engine::Ref<CommunityDialog> ref(community);
        // The static callback can outlast the dialog, hence the Ref: once the dialog is gone a
        // call does nothing, and the open function passed in is dropped without being run.
        CategoryGridAdapter::openCommunityDialog = [ref](const ImageCellModel& model, std::function<void()> open) {
            if (auto* d = ref.get()) d->OpenDialog(model, std::move(open));
        };
    }
}

}  // namespace game::scenes
