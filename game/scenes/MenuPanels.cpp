/*
 * Builds the menu's promo carousel, tab bar, profile screen and settings panel as node trees from
 * MenuPanelsConfig, and hands back pointers to their main components. Build lays out the top band
 * first, then the two full screens, and last the corner buttons, which need the profile and
 * settings to exist before they can open them. Small helpers make the boxes, fills, labels and
 * pill buttons that the larger builders put together. Click handlers hold an engine::Ref and test
 * it before use, so a click that outlives its target does nothing. Cells and promo pages are made
 * as inactive templates for other components to copy.
 */
#include "game/scenes/MenuPanels.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Node.h"
#include "engine/platform/Config.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/common/NativeBackObjectUI.h"
#include "game/common/SnapScroller/ClampedHorizontalScrollSnap.h"
#include "game/common/SnapScroller/HorizontalScrollSnap.h"
#include "game/community/PublishedItem.h"
#include "game/menu/BannerOffsetFitter.h"
#include "game/menu/CategoriesGridAdapter.h"
#include "game/menu/LocalImageDownloader.h"
#include "game/menu/ProfileAvatarCell.h"
#include "game/menu/ProfileAvatarSelector.h"
#include "game/menu/ProfileButton.h"
#include "game/menu/ProfileManager.h"
#include "game/menu/ProfileTab.h"
#include "game/menu/PromoPageMain.h"
#include "game/menu/PromoPageRate.h"
#include "game/menu/PromoPageRecommendApp.h"
#include "game/menu/PromoPageSocial.h"
#include "game/menu/PromoPanel.h"
#include "game/menu/PublicationsList.h"
#include "game/menu/SettingsManager.h"
#include "game/menu/SettingsToggle.h"
#include "game/menu/SideMover.h"
#include "game/menu/SimpleItemCell.h"
#include "game/menu/TabsManager.h"
#include "game/scenes/MenuPanelsConfig.h"
#include "game/scenes/SceneUi.h"
#include "game/utils/DeviceUtils.h"
#include "game/utils/Pathes.h"

namespace game::scenes {

using namespace engine;
using namespace engine::ui;
using namespace game::menu;

namespace {

Color C(const std::string& html) {
    return SceneUi::ParseColor(html);
}

// A white rounded box (a circle's halves at the ends) for nine-slice pills, tracks and knobs.
UiSprite Pill() {
    // The weak pointer lets all live pills share one texture without the cache keeping it alive.
    // Once the last owner lets go, the next call draws it again.
    static std::weak_ptr<Texture> cache;
    auto tex = cache.lock();
    if (!tex) {
        constexpr int kSize = 64;
        constexpr float kRadius = kSize / 2.0f;
        tex = std::make_shared<Texture>(kSize, kSize, Color32(255, 255, 255, 0));
        auto& img = tex->EditImage();
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                // Distances run from pixel centres to the middle of the texture, and the alpha
                // falls from full to zero over one pixel at the rim. Pixel (63, 31) lies about
                // 31.5 from the middle, so 32 - 31.5 + 0.5 gives nearly 1 and it is almost opaque;
                // corner pixel (0, 0) lies about 44.5 away and clamps to 0.
                const float dx = x + 0.5f - kRadius, dy = y + 0.5f - kRadius;
                const float d = std::sqrt(dx * dx + dy * dy);
                const float a = std::clamp(kRadius - d + 0.5f, 0.0f, 1.0f);
                img.At(x, y) = Color32(255, 255, 255, static_cast<uint8_t>(a * 255 + 0.5f));
            }
        cache = tex;
    }
    UiSprite s = UiSprite::FromTexture(tex);
    // Borders of 31 on a 64-pixel texture leave a 2-pixel middle to stretch, so the round ends
    // keep their shape at other widths.
    s.border = {31, 31, 31, 31};
    return s;
}

// One point serves as both anchors and as the pivot. With the anchors together, size is the box's
// real size, and pos is the gap between matching points of box and parent: anchor {1, 1} with pos
// {-18, -14} puts the box's top right corner 18 left of and 14 below the parent's.
RectTransform* Box(const std::string& name, Node* parent, Vec2 anchor, Vec2 size, Vec2 pos) {
    auto* rt = RectTransform::Create(name, parent);
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

// Raycasts are on by default, even for the fully transparent fills, which serve as touch surfaces
// that draw nothing. Decorations laid over a button pass false so that they don't take its
// touches.
ui::Image* Fill(Node* n, const std::string& colour, bool rounded = false, bool raycast = true) {
    auto* img = n->AddComponent<ui::Image>();
    img->SetColor(C(colour));
    if (rounded) {
        img->SetSprite(Pill());
        img->type = ui::Image::Type::Sliced;
    }
    img->SetRaycastTarget(raycast);
    return img;
}

// The text stretches over its parent, so the parent's box decides where it sits. It ignores
// raycasts, which leaves touches to the fill or button beneath it.
Text* Label(Node* parent, const std::string& text, int size, const std::string& colour, bool bold,
            TextAnchor align = TextAnchor::MiddleCenter, const std::string& name = "Text") {
    auto* rt = RectTransform::Create(name, parent);
    rt->Stretch();
    auto* t = rt->node()->AddComponent<Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetColor(C(colour));
    t->alignment = align;
    t->SetRaycastTarget(false);
    if (bold) t->SetFont(Font::Bold());
    return t;
}

// The fill and the Button share one node, and the fill is the raycast target. The button comes
// back with no handler; the caller adds its own to onClick.
Button* PillButton(const std::string& name, Node* parent, Vec2 anchor, Vec2 size, Vec2 pos,
                   const std::string& text, int fontSize, const std::string& colour,
                   const std::string& textColour) {
    auto* rt = Box(name, parent, anchor, size, pos);
    Fill(rt->node(), colour, true);
    Label(rt->node(), text, fontSize, textColour, true);
    return rt->node()->AddComponent<Button>();
}

// A vertical scroll view filling parent (less insets) whose content is a grid of cells that grows
// downwards.
struct GridView {
    ScrollRect* scroll = nullptr;
    Node* content = nullptr;
};
// The view is its own viewport and is inset from the parent's top by the given amount. The width
// argument doesn't size anything: it is used just to centre the columns, so it must match the
// width the view will really have.
GridView Grid(const std::string& name, Node* parent, const MenuPanelsConfig& cfg, float top, float width) {
    auto* view = RectTransform::Create(name, parent);
    view->Stretch(0, 0, 0, top);
    Fill(view->node(), "#00000000");
    auto* scroll = view->node()->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    scroll->SetViewport(view);
    auto* content = RectTransform::Create("Content", view->node());
    // Anchoring and pivoting on the top edge pins the first row in place, so added height extends
    // the content downwards. The width follows the view.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    scroll->content = content;
    auto* grid = content->node()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {cfg.galleryCellSize, cfg.galleryCellSize};
    grid->spacing = {cfg.galleryCellSpacing, cfg.galleryCellSpacing};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = cfg.galleryColumns;
    // Full rows centred; a short last row starts at the left like the others.
    grid->childAlignment = TextAnchor::UpperLeft;
    // A row is n cells with n - 1 gaps, and half of what is left over becomes the left padding.
    // Three cells of 320 with gaps of 20 take 1000, so a width of 1080 gives a padding of 40. A
    // row wider than the view gets 0 instead of a negative padding.
    const float rowWidth =
        cfg.galleryColumns * cfg.galleryCellSize + (cfg.galleryColumns - 1) * cfg.galleryCellSpacing;
    grid->padding.left = std::max(0.0f, (width - rowWidth) / 2);
    grid->padding.top = cfg.galleryCellSpacing;
    grid->padding.bottom = cfg.galleryCellSpacing;
    // The content starts with no height of its own. The fitter takes it from the grid's preferred
    // height, which gives the scroll view its range.
    auto* fitter = content->node()->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::Fit::PreferredSize;
    return {scroll, content->node()};
}

// A framed preview cell, inactive: the template the gallery, the avatar chooser and the
// publications clone.
Node* PreviewCell(const std::string& name, Node* parent, const MenuPanelsConfig& cfg) {
    auto* rt = RectTransform::Create(name, parent);
    rt->SetSizeDelta({cfg.galleryCellSize, cfg.galleryCellSize});
    Fill(rt->node(), cfg.galleryCellColor, false, true);
    // Other code here finds this child by the name "Preview" on templates and copies and uses the
    // result without a null check, so the name must stay. The inset of 8 on each side lets the
    // cell colour show as the frame.
    auto* pic = RectTransform::Create("Preview", rt->node());
    pic->Stretch(8, 8, 8, 8);
    auto* raw = pic->node()->AddComponent<RawImage>();
    raw->SetRaycastTarget(false);
    rt->node()->SetActive(false);
    return rt->node();
}

Node* Marker(const std::string& name, Node* parent, const std::string& text, const MenuPanelsConfig& cfg) {
    auto* rt = RectTransform::Create(name, parent);
    // Spans the parent's width less 60 on each side and starts 60 below its top. The marker is
    // left active; the component that receives the node decides when it shows.
    rt->SetAnchors({0, 1}, {1, 1});
    rt->SetPivot({0.5f, 1});
    rt->SetSizeDelta({-120, 200});
    rt->SetAnchoredPosition({0, -60});
    Label(rt->node(), text, cfg.likesFontSize, cfg.placeholderColor, false);
    return rt->node();
}

ProfileTab* Header(const std::string& name, Node* parent, Vec2 anchorMin, Vec2 anchorMax,
                   const std::string& text, int fontSize, const MenuPanelsConfig& cfg) {
    auto* rt = RectTransform::Create(name, parent);
    // The anchors are fractions of the bar and the size delta is zero, so the header fills just
    // its share: {0.25, 0} to {0.5, 1} is the second quarter.
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetSizeDelta({0, 0});
    Fill(rt->node(), "#00000000");
    auto* tab = rt->node()->AddComponent<ProfileTab>();
    tab->title =
        Label(rt->node(), text, fontSize, cfg.tabInactiveColor, true, TextAnchor::MiddleCenter, "Title");
    auto* line = RectTransform::Create("Underline", rt->node());
    line->SetAnchors({0.15f, 0}, {0.85f, 0});
    line->SetPivot({0.5f, 0});
    line->SetSizeDelta({0, cfg.tabUnderline});
    auto* lineImage = Fill(line->node(), cfg.tabActiveColor, false, false);
    tab->underline = lineImage;
    tab->activeColor = C(cfg.tabActiveColor);
    tab->inactiveColor = C(cfg.tabInactiveColor);
    // The title, underline and both colours are set before the state is applied. Headers start
    // inactive, and a caller that wants one lit at the start applies the state again.
    tab->SetStateImmediate(false);
    // No handler is added here. BuildTabs fetches this button from the header's node to attach its
    // clicks.
    rt->node()->AddComponent<Button>();
    return tab;
}

// ---- promo carousel ----

Node* PromoTemplate(Node* parent, const PromoPageConfig& page, const MenuPanelsConfig& cfg, Vec2 size) {
    auto* rt = RectTransform::Create("PromoPage " + page.type, parent);
    rt->SetSizeDelta(size);
    Fill(rt->node(), page.color, true);
    // Under the profile and settings buttons, which sit on the band's top corners.
    const float titleTop = cfg.cornerButtonSize.y + 36;
    const float titleHeight = cfg.promoTitleFontSize * 1.5f;
    auto* title = Box("Title", rt->node(), {0.5f, 1}, {size.x - 80, titleHeight}, {0, -titleTop});
    Label(title->node(), page.title, cfg.promoTitleFontSize, page.textColor, true);
    auto* text = Box("Text", rt->node(), {0.5f, 1}, {size.x - 120, cfg.promoTextFontSize * 2.8f},
                     {0, -titleTop - titleHeight});
    Label(text->node(), page.text, cfg.promoTextFontSize, page.textColor, false);
    PromoPageBase* component = nullptr;
    // The type is matched exactly, including case. An empty or unknown type becomes a
    // PromoPageMain instead of failing.
    if (page.type == "Rate") {
        auto* p = rt->node()->AddComponent<PromoPageRate>();
        p->rateText = text;
        component = p;
    } else if (page.type == "Recommend") {
        auto* p = rt->node()->AddComponent<PromoPageRecommendApp>();
        p->googlePlayAppId = page.googlePlayAppId;
        component = p;
    } else if (page.type == "Social") {
        auto* p = rt->node()->AddComponent<PromoPageSocial>();
        p->instagramUrl = page.instagramUrl;
        p->tikTokUrl = page.tikTokUrl;
        component = p;
    } else {
        component = rt->node()->AddComponent<PromoPageMain>();
    }
    (void)component;
    const Vec2 button = cfg.promoButtonSize;
    if (page.type == "Social") {
        // The child names here and below are the keys BindPromoPage looks up, so both places must
        // change together. Boxes are pivoted at their bottom centre, so with buttons 300 wide the
        // centres land at -166 and 166 and leave a gap of 32 between them. A social page ignores
        // buttonText.
        PillButton("Instagram", rt->node(), {0.5f, 0}, button, {-button.x / 2 - 16, 48}, "Instagram",
                   cfg.promoButtonFontSize, cfg.promoButtonColor, cfg.promoButtonTextColor);
        PillButton("TikTok", rt->node(), {0.5f, 0}, button, {button.x / 2 + 16, 48}, "TikTok",
                   cfg.promoButtonFontSize, cfg.promoButtonColor, cfg.promoButtonTextColor);
    } else if (!page.buttonText.empty()) {
        // A page with no button text gets no button at all, and the binding step then passes over
        // it.
        PillButton("Button", rt->node(), {0.5f, 0}, button, {0, 48}, page.buttonText, cfg.promoButtonFontSize,
                   cfg.promoButtonColor, cfg.promoButtonTextColor);
    }
    rt->node()->SetActive(false);
    return rt->node();
}

// Binds a cloned page's buttons to the page.
void BindPromoPage(PromoPageBase* page, const std::function<void(const std::string&)>& openUrl) {
    // Looks a button up by its node name and adds the handler. A child that isn't there, or has no
    // Button, is skipped quietly, which is what pages built without a button rely on.
    auto on = [page](const char* child, std::function<void()> fn) {
        Node* n = page->node()->Find(child);
        if (auto* b = n ? n->GetComponent<Button>() : nullptr) b->onClick.Add(std::move(fn));
    };
    engine::Ref<PromoPageBase> ref(page);
    // The component's real type decides which children are bound. The handlers point at the page
    // passed in, so this has to run on each copy: bound to the template, a click would act on the
    // template's component.
    if (auto* rate = dynamic_cast<PromoPageRate*>(page)) {
        engine::Ref<PromoPageRate> r(rate);
        on("Button", [r] {
            if (r) r->OnRateClick();
        });
    } else if (auto* app = dynamic_cast<PromoPageRecommendApp*>(page)) {
        app->openUrl = openUrl;
        engine::Ref<PromoPageRecommendApp> r(app);
        on("Button", [r] {
            if (r) r->OnPageClick();
        });
    } else if (auto* social = dynamic_cast<PromoPageSocial*>(page)) {
        social->openUrl = openUrl;
        engine::Ref<PromoPageSocial> r(social);
        on("Instagram", [r] {
            if (r) r->OnInstagramClick();
        });
        on("TikTok", [r] {
            if (r) r->OnTikTokClick();
        });
    }
}

PromoPanel* BuildPromo(Node* band, const MenuPanelsConfig& cfg, float height,
                       const std::function<void(const std::string&)>& openUrl) {
    auto* view = RectTransform::Create("PromoPanel", band);
    // The view is the band's top strip, inset by the margin on all four sides: the centred pivot
    // splits the width reduction evenly, and the height loses a margin above and below.
    view->SetAnchors({0, 1}, {1, 1});
    view->SetPivot({0.5f, 1});
    view->SetSizeDelta({-2 * cfg.promoMargin, height - 2 * cfg.promoMargin});
    view->SetAnchoredPosition({0, -cfg.promoMargin});
    Fill(view->node(), "#00000000");
    auto* scrollRect = view->node()->AddComponent<ScrollRect>();
    scrollRect->vertical = false;
    scrollRect->SetViewport(view);
    auto* content = RectTransform::Create("Content", view->node());
    content->Stretch();
    content->SetPivot({0, 0.5f});
    scrollRect->content = content;

    // Page templates live outside the view, inactive.
    auto* templates = RectTransform::Create("PromoTemplates", band);
    templates->node()->SetActive(false);
    // This assumes a band 1080 units wide, as the profile's pages and grids do. At that width a
    // page is exactly as large as the view.
    const Vec2 pageSize{1080 - 2 * cfg.promoMargin, height - 2 * cfg.promoMargin};

    auto* dots = RectTransform::Create("Pagination", band);
    dots->SetAnchors({0.5f, 1}, {0.5f, 1});
    dots->SetPivot({0.5f, 0});
    const int pages = static_cast<int>(cfg.promoPages.size());
    // The width is n dots with n - 1 gaps, so three dots of 20 spaced by 12 take 84. The max keeps
    // the width at 0, not negative, when no pages are configured.
    dots->SetSizeDelta({pages * cfg.dotSize + std::max(0, pages - 1) * cfg.dotSpacing, cfg.dotSize});
    // The view's lower edge is at -height + margin, and the pivot is at the strip's bottom, so the
    // dots stand 18 above that edge and lie over the pages.
    dots->SetAnchoredPosition({0, -height + cfg.promoMargin + 18});

    auto* snap = view->node()->AddComponent<common::HorizontalScrollSnap>();
    snap->UseFastSwipe = true;
    snap->Pagination = dots->node();
    auto* panel = view->node()->AddComponent<PromoPanel>();
    panel->scroll = snap;
    panel->timeToAutoScrollPages = cfg.timeToAutoScrollPages;
    // Template i and dot i come from the same pass and go into their lists at the same index. With
    // dots of 20 spaced by 12 the left edges fall at 0, 32 and 64, so the third ends at 84, the
    // width of the strip.
    for (int i = 0; i < pages; ++i) {
        panel->pageTemplates.emplace_back(
            PromoTemplate(templates->node(), cfg.promoPages[size_t(i)], cfg, pageSize));
        auto* dot = Box("Dot", dots->node(), {0, 0.5f}, {cfg.dotSize, cfg.dotSize},
                        {i * (cfg.dotSize + cfg.dotSpacing), 0});
        dot->SetPivot({0, 0.5f});
        Fill(dot->node(), cfg.dotColor, true, false);
        auto* lit = RectTransform::Create("On", dot->node());
        lit->Stretch();
        auto* litImage = Fill(lit->node(), cfg.dotOnColor, true, false);
        auto* toggle = dot->node()->AddComponent<Toggle>();
        // The lit disc covers the plain one and is the toggle's graphic, so turning the toggle on
        // shows it. The toggle isn't interactable: the dots report the current page and don't
        // change it.
        toggle->graphic = litImage;
        toggle->SetInteractable(false);
        dot->node()->SetActive(false);
        panel->paginationToggles.emplace_back(dot->node());
    }
    // The callback stays on the panel after this function returns, so openUrl is captured by
    // value; a captured reference could outlive the caller's object.
    panel->bindPage = [openUrl](PromoPageBase* p) { BindPromoPage(p, openUrl); };
    return panel;
}

// ---- tab bar ----

TabsManager* BuildTabs(Node* band, const MenuPanelsConfig& cfg, float top, CategoriesGridAdapter* pager) {
    auto* bar = RectTransform::Create("Tabs", band);
    bar->SetAnchors({0, 1}, {1, 1});
    bar->SetPivot({0.5f, 1});
    bar->SetSizeDelta({0, cfg.tabsHeight});
    bar->SetAnchoredPosition({0, -top});
    Fill(bar->node(), cfg.tabsColor);
    auto* tabs = bar->node()->AddComponent<TabsManager>();
    tabs->categoriesGridAdapter = pager;
    const int n = 4;
    ProfileTab* headers[n] = {};
    for (int i = 0; i < n; ++i) {
        // A title list with fewer than four entries leaves the remaining tabs blank instead of
        // reading past its end.
        const std::string title = i < static_cast<int>(cfg.tabTitles.size()) ? cfg.tabTitles[size_t(i)] : "";
        // Each tab gets a quarter of the bar. The float casts matter: integer division would turn
        // each fraction below 1 into 0.
        headers[i] = Header("Tab " + std::to_string(i), bar->node(), {float(i) / n, 0}, {float(i + 1) / n, 1},
                            title, cfg.tabFontSize, cfg);
    }
    // The order here must match the clicks array below: 0 is all, 1 my gallery, 2 community, 3
    // offline. Changing one without the other would light one tab and open another.
    tabs->allTab = headers[0];
    tabs->myGalleryTab = headers[1];
    tabs->communityTab = headers[2];
    tabs->offlineTab = headers[3];
    tabs->allTab->SetStateImmediate(true);
    engine::Ref<TabsManager> ref(tabs);
    const std::function<void(TabsManager&)> clicks[n] = {
        [](TabsManager& t) { t.OnAllTabClick(); }, [](TabsManager& t) { t.OnMyGalleryTabClick(); },
        [](TabsManager& t) { t.OnCommunityTabClick(); }, [](TabsManager& t) { t.OnOfflineTabClick(); }};
    // Each handler copies its function out of the local array, which is gone by the time a tab is
    // clicked.
    for (int i = 0; i < n; ++i)
        headers[i]->GetComponent<Button>()->onClick.Add([ref, fn = clicks[i]] {
            if (auto* t = ref.get()) fn(*t);
        });

    // The new-likes pointer, top right of the my-gallery tab.
    auto* pointer =
        Box("MyGalleryPointer", headers[1]->node(), {1, 1}, {cfg.pointerSize, cfg.pointerSize}, {-18, -14});
    // The pointer takes no raycasts, so a touch on it still reaches the tab beneath.
    Fill(pointer->node(), cfg.pointerColor, true, false);
    pointer->node()->SetActive(false);
    tabs->myGalleryPointer = pointer->node();

    auto* track = RectTransform::Create("TabsScrollbar", bar->node());
    // The track is anchored to the bar's lower edge and pivoted at its own top, so it hangs just
    // below the bar and takes no height from the tabs.
    track->SetAnchors({0, 0}, {1, 0});
    track->SetPivot({0.5f, 1});
    track->SetSizeDelta({0, cfg.scrollbarHeight});
    Fill(track->node(), cfg.scrollbarColor, false, false);
    auto* handle = RectTransform::Create("Handle", track->node());
    Fill(handle->node(), cfg.scrollbarHandleColor, false, false);
    auto* scrollbar = track->node()->AddComponent<Scrollbar>();
    scrollbar->handleRect = handle;
    // The bar shows where the pager is; pages are turned on the pager and the tabs.
    scrollbar->interactable = false;
    tabs->tabsScrollbar = scrollbar;
    return tabs;
}

// ---- profile ----

// A head and shoulders on the avatar colour: the avatar before the player picks a picture.
std::shared_ptr<Texture> DefaultAvatar(const MenuPanelsConfig& cfg) {
    constexpr int kSize = 128;
    const Color back = C(cfg.defaultAvatarColor);
    auto tex = std::make_shared<Texture>(kSize, kSize, Color32(back));
    auto& img = tex->EditImage();
    const Color figure{1, 1, 1, 0.85f};
    // Mixes the back colour towards white by the coverage times 0.85, so full coverage gives 85
    // percent white and the back still tints the figure. The result is opaque, and pixels with no
    // coverage keep the back colour.
    auto blend = [&](int x, int y, float a) {
        if (a <= 0) return;
        const Color c{back.r + (figure.r - back.r) * a * figure.a,
                      back.g + (figure.g - back.g) * a * figure.a,
                      back.b + (figure.b - back.b) * a * figure.a, 1};
        img.At(x, y) = Color32(c);
    };
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            // Both values are positive inside their shape. The head is a circle of radius 22
            // around (64, 48). The body is an ellipse centred at (64, 124), 44 high and 55 wide
            // from its centre, so just its upper part fits in the picture. The head ends at y 70
            // and the body begins at y 80, which leaves a gap for the neck. Taking the larger
            // value joins them, and the half-pixel shift softens the edges.
            const float head = 22 - std::hypot(px - 64, py - 48);  // y from the top
            const float body = 44 - std::hypot((px - 64) * 0.8f, py - 124);
            blend(x, y, std::clamp(std::max(head, body) + 0.5f, 0.0f, 1.0f));
        }
    return tex;
}

ProfileManager* BuildProfile(Node* screens, const MenuPanelsConfig& cfg,
                             const std::function<float()>& canvasScale) {
    auto* screen = RectTransform::Create("Profile", screens);
    screen->Stretch();
    Fill(screen->node(), cfg.profileBackground);
    auto* profile = screen->node()->AddComponent<ProfileManager>();
    profile->colorNameText = C(cfg.nameColor);
    profile->colorNameTextOnRename = C(cfg.nameRenameColor);
    profile->defaultAvatar = DefaultAvatar(cfg);
    engine::Ref<ProfileManager> ref(profile);

    auto* bar = RectTransform::Create("Bar", screen->node());
    bar->SetAnchors({0, 1}, {1, 1});
    bar->SetPivot({0.5f, 1});
    bar->SetSizeDelta({0, cfg.profileBarHeight});
    Fill(bar->node(), "#264653");
    Label(bar->node(), cfg.profileTitle, cfg.settingsFontSize + 8, "#FFFFFF", true);
    // The handlers capture ref, not the raw pointer, so they stay harmless if the profile is
    // destroyed first.
    PillButton("Back", bar->node(), {0, 0.5f}, cfg.cornerButtonSize, {24, 0}, cfg.backText,
               cfg.cornerButtonFontSize, "#FFFFFF33", "#FFFFFF")
        ->onClick.Add([ref] {
            if (ref) ref->CloseProfile();
        });
    PillButton("Share", bar->node(), {1, 0.5f}, cfg.cornerButtonSize, {-24, 0}, cfg.shareText,
               cfg.cornerButtonFontSize, "#FFFFFF33", "#FFFFFF")
        ->onClick.Add([ref] {
            if (ref) ref->ShareWithFriends();
        });

    // Avatar, name and likes.
    const float top = cfg.profileBarHeight + 40;
    auto* frame = Box("Avatar", screen->node(), {0, 1}, {cfg.avatarSize, cfg.avatarSize}, {48, -top});
    Fill(frame->node(), cfg.avatarFrameColor, false, false);
    auto* mask = RectTransform::Create("Mask", frame->node());
    mask->Stretch(10, 10, 10, 10);
    auto* raw = mask->node()->AddComponent<RawImage>();
    raw->SetRaycastTarget(false);
    profile->avatarRaw = raw;
    // The button is 60 high and lowered by 30, so it straddles the avatar's bottom edge. Its
    // handler is added near the end of this function, once the selector it opens exists.
    auto* change =
        PillButton("ChangeAvatar", frame->node(), {0.5f, 0}, {cfg.avatarSize - 40, 60}, {0, -30},
                   cfg.chooseAvatarText, cfg.cornerButtonFontSize - 4, cfg.buttonColor, cfg.buttonTextColor);

    // This is the left margin of 48, the avatar, and a gap of 40, so an avatar of 260 puts the
    // text at 348. The rows below are narrowed by this plus 48 more, which leaves the same margin
    // on the right.
    const float textLeft = 48 + cfg.avatarSize + 40;
    auto* nameRt = RectTransform::Create("PlayerName", screen->node());
    nameRt->SetAnchors({0, 1}, {1, 1});
    nameRt->SetPivot({0, 1});
    nameRt->SetSizeDelta({-textLeft - 48, cfg.nameFontSize * 1.8f});
    nameRt->SetAnchoredPosition({textLeft, -top - 20});
    // Both labels ignore raycasts, so this invisible fill is what gives the name field a surface
    // to touch.
    Fill(nameRt->node(), "#00000000");
    auto* input = nameRt->node()->AddComponent<InputField>();
    input->characterLimit = 20;
    input->textComponent =
        Label(nameRt->node(), "", cfg.nameFontSize, cfg.nameColor, true, TextAnchor::MiddleLeft);
    input->placeholder = Label(nameRt->node(), cfg.namePlaceholder, cfg.nameFontSize - 16,
                               cfg.placeholderColor, false, TextAnchor::MiddleLeft, "Placeholder");
    profile->playerName = input;
    auto* line = RectTransform::Create("Line", nameRt->node());
    line->SetAnchors({0, 0}, {1, 0});
    line->SetPivot({0.5f, 0});
    line->SetSizeDelta({0, 4});
    profile->lineName = Fill(line->node(), cfg.nameColor, false, false);

    auto* likes = RectTransform::Create("Likes", screen->node());
    likes->SetAnchors({0, 1}, {1, 1});
    likes->SetPivot({0, 1});
    likes->SetSizeDelta({-textLeft - 48, cfg.likesFontSize * 1.6f});
    // The likes row sits 24 below the name row, so its offset repeats that row's start and height.
    // A change to the name row's size must be made here too.
    likes->SetAnchoredPosition({textLeft, -top - 20 - cfg.nameFontSize * 1.8f - 24});
    auto* likesLabel = Label(likes->node(), cfg.likesLabel, cfg.likesFontSize, cfg.nameColor, false,
                             TextAnchor::MiddleLeft, "Label");
    auto* count = RectTransform::Create("Count", likes->node());
    count->Stretch();
    // The count begins 8 past the label's measured width, so it follows a longer or translated
    // label. The measurement needs the text and font size that Label has already set.
    count->SetOffsetMin({likesLabel->PreferredWidth() + 8, 0});
    auto* countText = count->node()->AddComponent<Text>();
    countText->SetFontSize(cfg.likesFontSize + 6);
    countText->SetFont(Font::Bold());
    countText->SetColor(C(cfg.likesColor));
    countText->alignment = TextAnchor::MiddleLeft;
    countText->SetRaycastTarget(false);
    countText->SetText("0");
    profile->likesCountText = countText;

    // The two pages and their headers.
    const float tabsTop = top + cfg.avatarSize + 70;
    auto* tabBar = RectTransform::Create("ProfileTabs", screen->node());
    tabBar->SetAnchors({0, 1}, {1, 1});
    tabBar->SetPivot({0.5f, 1});
    tabBar->SetSizeDelta({0, cfg.tabsHeight});
    tabBar->SetAnchoredPosition({0, -tabsTop});
    Fill(tabBar->node(), cfg.tabsColor);
    // A missing title becomes an empty one, so a short list is not read out of range.
    auto titleOf = [&](size_t i) { return i < cfg.profileTabTitles.size() ? cfg.profileTabTitles[i] : ""; };
    profile->tabMyGallery =
        Header("MyGalleryTab", tabBar->node(), {0, 0}, {0.5f, 1}, titleOf(0), cfg.tabFontSize, cfg);
    profile->tabMyPublications =
        Header("MyPublicationsTab", tabBar->node(), {0.5f, 0}, {1, 1}, titleOf(1), cfg.tabFontSize, cfg);
    profile->tabMyGallery->SetStateImmediate(true);

    auto* pagesView = RectTransform::Create("Pages", screen->node());
    pagesView->Stretch(0, 0, 0, tabsTop + cfg.tabsHeight);
    pagesView->node()->AddComponent<BannerOffsetFitter>()->canvasScale = canvasScale;
    Fill(pagesView->node(), "#00000000");
    auto* pagesScroll = pagesView->node()->AddComponent<ScrollRect>();
    pagesScroll->vertical = false;
    pagesScroll->SetViewport(pagesView);
    auto* pagesContent = RectTransform::Create("Content", pagesView->node());
    pagesContent->Stretch();
    pagesContent->SetPivot({0, 0.5f});
    pagesScroll->content = pagesContent;

    auto* galleryPage = RectTransform::Create("MyGallery", pagesContent->node());
    // The grid inside is told the same width of 1080, which its centring depends on, so the two
    // numbers must change together.
    galleryPage->SetSizeDelta({1080, 1200});
    GridView gallery = Grid("Grid", galleryPage->node(), cfg, 0, 1080);
    profile->finishedContent = gallery.content;
    profile->pictureIcon = Marker("PictureIcon", galleryPage->node(), cfg.galleryEmptyText, cfg);
    auto* cellTemplate = PreviewCell("GalleryCell", galleryPage->node(), cfg);
    // Here the cell component sits on the template itself, unlike the published cell below, whose
    // component is added to each copy.
    cellTemplate->AddComponent<SimpleItemCell>()->rawImage =
        cellTemplate->Find("Preview")->GetComponent<RawImage>();
    profile->itemCellTemplate = cellTemplate;

    auto* publicationsPage = RectTransform::Create("MyPublications", pagesContent->node());
    publicationsPage->SetSizeDelta({1080, 1200});
    GridView published = Grid("Grid", publicationsPage->node(), cfg, 0, 1080);
    auto* list = publicationsPage->node()->AddComponent<PublicationsList>();
    list->content = published.content;
    list->scroll = published.scroll;
    list->noPicturesIcon = Marker("NoPicturesIcon", publicationsPage->node(), cfg.publicationsEmptyText, cfg);
    // The publication cell: the published picture as the service has it, with its likes. The cell
    // component goes on each copy, wired to that copy's parts.
    Node* publishedCell = PreviewCell("PublishedCell", publicationsPage->node(), cfg);
    // The overlay covers the same inset area as the preview and is created after it, so it lies on
    // top while the frame stays visible. It ignores raycasts, leaving touches to the cell's
    // button.
    auto* overlay = RectTransform::Create("OverlayImage", publishedCell);
    overlay->Stretch(8, 8, 8, 8);
    Fill(overlay->node(), "#E3DED3", false, false);
    auto* error = RectTransform::Create("LoadErrorIcon", publishedCell);
    error->Stretch();
    Label(error->node(), "!", cfg.likesFontSize + 20, cfg.placeholderColor, true);
    error->node()->SetActive(false);
    publishedCell->AddComponent<Button>();
    list->publishedItemTemplate = publishedCell;
    list->initItem = [](Node* cell, const model::PublishedImage& record) {
        auto* item = cell->AddComponent<community::PublishedItem>();
        // These lookups depend on the child names given above, and most results are used
        // unchecked. The parts are assigned before Init runs, so Init finds the item fully wired.
        item->image = cell->Find("Preview")->GetComponent<RawImage>();
        item->overlayImage = cell->Find("OverlayImage")->GetComponent<ui::Image>();
        item->loadErrorIcon = cell->Find("LoadErrorIcon");
        item->button = cell->GetComponent<Button>();
        item->Init(record, {});
    };
    // The callback is kept by the list, so it holds a Ref and does nothing once the grid is gone.
    // On a tablet it replaces the column count and also the left padding, because Grid worked that
    // padding out for the configured number of columns.
    engine::Ref<GridLayoutGroup> publishedGrid(published.content->GetComponent<GridLayoutGroup>());
    list->applyTabletLayout = [publishedGrid] {
        if (!publishedGrid || !utils::DeviceUtils::IsTablet()) return;
        publishedGrid->constraintCount = ProfileManager::kTabletColumns;
        publishedGrid->padding.left = ProfileManager::kTabletLeftPadding;
    };
    profile->publicationsPanel = list;

    auto* snap = pagesView->node()->AddComponent<common::ClampedHorizontalScrollSnap>();
    snap->UseFastSwipe = true;
    profile->horScroll = snap;

    // The avatar chooser, over the profile, transparent and letting touches through until opened.
    auto* selectorRt = RectTransform::Create("AvatarSelector", screen->node());
    selectorRt->Stretch();
    Fill(selectorRt->node(), cfg.backdropColor);
    auto* group = selectorRt->node()->AddComponent<CanvasGroup>();
    // Both settings are needed. The node stays active over the whole profile, and with alpha 0
    // alone the invisible backdrop would still take the touches meant for the screen beneath.
    group->SetAlpha(0);
    group->blocksRaycasts = false;
    auto* card = RectTransform::Create("Card", selectorRt->node());
    card->Stretch(40, 200, 40, 200);
    Fill(card->node(), cfg.settingsColor, false);
    auto* cardTitle = Box("Title", card->node(), {0.5f, 1}, {900, 120}, {0, 0});
    Label(cardTitle->node(), cfg.avatarSelectorTitle, cfg.settingsFontSize, cfg.nameColor, true);
    // The grid begins below the 120-high title, and its width is 1080 less the card's inset of 40
    // on each side.
    GridView avatars = Grid("Grid", card->node(), cfg, 120, 1080 - 80);
    auto* selector = selectorRt->node()->AddComponent<ProfileAvatarSelector>();
    selector->profileManager = profile;
    selector->canvasGroup = group;
    selector->content = avatars.content;
    selector->noPicturesIcon = Marker("NoPicturesIcon", card->node(), cfg.avatarSelectorEmptyText, cfg);
    // This marker starts hidden, unlike the gallery's and the publications' markers, which are
    // left active.
    selector->noPicturesIcon->SetActive(false);
    auto* avatarTemplate = PreviewCell("AvatarCell", card->node(), cfg);
    auto* avatarCell = avatarTemplate->AddComponent<ProfileAvatarCell>();
    avatarCell->raw = avatarTemplate->Find("Preview")->GetComponent<RawImage>();
    avatarTemplate->AddComponent<Button>();
    selector->avatarCellTemplate = avatarTemplate;
    engine::Ref<ProfileAvatarSelector> selectorRef(selector);
    PillButton("Close", card->node(), {0.5f, 0}, cfg.buttonSize, {0, 32}, cfg.closeText,
               cfg.cornerButtonFontSize, cfg.buttonColor, cfg.buttonTextColor)
        ->onClick.Add([selectorRef] {
            if (selectorRef) selectorRef->Close();
        });
    change->onClick.Add([selectorRef] {
        if (selectorRef) selectorRef->Open();
    });

    // The screen is switched off last, after its parts are wired, and stays hidden until something
    // opens it.
    screen->node()->SetActive(false);
    return profile;
}

// ---- settings ----

SettingsToggle* Switch(Node* row, const MenuPanelsConfig& cfg) {
    const Vec2 size = cfg.switchSize;
    auto* track = Box("Switch", row, {1, 0.5f}, size, {-40, 0});
    // The track is the switch's one raycast target. The face, texts and knob over it let touches
    // through, so the button that BuildSettings puts on this node gets them.
    Fill(track->node(), cfg.trackColor, true);
    auto* face = RectTransform::Create("Face", track->node());
    face->Stretch();
    auto* faceImage = Fill(face->node(), cfg.switchOnColor, true, false);
    auto* toggle = track->node()->AddComponent<SettingsToggle>();
    toggle->face = faceImage;
    toggle->_activeColor = C(cfg.switchOnColor);
    // The inactive colour keeps the same red, green and blue and drops just the alpha. A blend
    // between the two therefore fades the face out over the track without passing through another
    // hue; the text colours work the same way.
    toggle->_inactiveColor = {toggle->_activeColor.r, toggle->_activeColor.g, toggle->_activeColor.b, 0};
    const Color32 text(C(cfg.switchTextColor));
    toggle->_activeTextColor = text;
    toggle->_inactiveTextColor = Color32(text.r, text.g, text.b, 0);
    // Each text has its own half of the track, on at the left and off at the right, so the knob
    // covers the half whose text is faded out. The font size is truncated: a switch 60 high gives
    // 20.
    auto* on = Box("OnText", track->node(), {0, 0.5f}, {size.x / 2, size.y}, {0, 0});
    toggle->_onText = Label(on->node(), cfg.switchTextOn, int(size.y * 0.34f), cfg.switchTextColor, true);
    auto* off = Box("OffText", track->node(), {1, 0.5f}, {size.x / 2, size.y}, {0, 0});
    toggle->_offText = Label(off->node(), cfg.switchTextOff, int(size.y * 0.34f), cfg.switchTextColor, true);
    // The knob moves between -20 and 80 around a point chosen so both ends sit evenly in the track.
    const float anchor =
        (size.x / 2 - (toggle->_activeCirclePosition + toggle->_inactiveCirclePosition) / 2) / size.x;
    auto* knob = Box("Knob", track->node(), {anchor, 0.5f}, {cfg.knobSize, cfg.knobSize}, {0, 0});
    // Box used the anchor as the pivot as well. Centring the pivot makes the travel apply to the
    // knob's middle, which the anchor calculation assumes.
    knob->SetPivot({0.5f, 0.5f});
    Fill(knob->node(), cfg.knobColor, true, false);
    auto* dot = RectTransform::Create("Dot", knob->node());
    // An inset of 30 percent per side leaves a dot 40 percent of the knob's size, so a knob of 50
    // has a dot of 20.
    dot->Stretch(cfg.knobSize * 0.3f, cfg.knobSize * 0.3f, cfg.knobSize * 0.3f, cfg.knobSize * 0.3f);
    toggle->_sircleImage = Fill(dot->node(), cfg.switchOnColor, true, false);
    toggle->circle = knob;
    // Applied last, when all the parts it may touch are assigned. Off is just the starting look;
    // Build calls InitToggles once the panel is complete.
    toggle->SetStateImmediate(false);
    return toggle;
}

SettingsManager* BuildSettings(Node* screens, const MenuPanelsConfig& cfg,
                               const std::function<void(const std::string&)>& openUrl) {
    auto* panel = RectTransform::Create("Settings", screens);
    panel->Stretch();
    Fill(panel->node(), cfg.backdropColor);
    panel->node()->AddComponent<common::NativeBackObjectUI>()->objectType = common::UIObjectType::Settings;
    auto* settings = panel->node()->AddComponent<SettingsManager>();
    settings->openUrl = openUrl;
    engine::Ref<SettingsManager> ref(settings);

    auto* card = Box("Card", panel->node(), {0.5f, 0.5f}, cfg.settingsSize, {0, 0});
    card->SetPivot({0.5f, 0.5f});
    Fill(card->node(), cfg.settingsColor);
    auto* title = Box("Title", card->node(), {0.5f, 1}, {cfg.settingsSize.x, 150}, {0, 0});
    Label(title->node(), cfg.settingsTitle, cfg.settingsFontSize + 10,
          cfg.buttonColor.empty() ? "#264653" : "#264653", true);

    const float rowHeight = 150;
    // Index i means the same setting in toggles, clicks and settingNames: music, sound,
    // notifications, then camera movement. Reordering one of them means reordering all three and
    // the assignments after the loop.
    SettingsToggle* toggles[4] = {};
    const std::function<void(SettingsManager&)> clicks[4] = {
        [](SettingsManager& s) { s.OnMusicClick(); }, [](SettingsManager& s) { s.OnSoundClick(); },
        [](SettingsManager& s) { s.OnNotificationsClick(); },
        [](SettingsManager& s) { s.OnMoveCameraClick(); }};
    for (int i = 0; i < 4; ++i) {
        auto* row = RectTransform::Create("Row " + std::to_string(i), card->node());
        row->SetAnchors({0, 1}, {1, 1});
        row->SetPivot({0.5f, 1});
        row->SetSizeDelta({0, rowHeight});
        // Rows follow the 150-high title, so row 2 starts 450 below the card's top and the last
        // row ends at 750. The privacy link reaches 250 above the bottom, so a card less than 1000
        // high would make them overlap.
        row->SetAnchoredPosition({0, -150 - i * rowHeight});
        auto* label = RectTransform::Create("Label", row->node());
        // The switch sits 40 from the right edge, so reserving its width plus 80 keeps a gap of 40
        // between the name and the switch.
        label->Stretch(48, 0, cfg.switchSize.x + 80, 0);
        const std::string name =
            i < static_cast<int>(cfg.settingNames.size()) ? cfg.settingNames[size_t(i)] : "";
        Label(label->node(), name, cfg.settingsFontSize, "#264653", false, TextAnchor::MiddleLeft);
        toggles[i] = Switch(row->node(), cfg);
        // The button goes on the switch's node, not on the row, so touching the setting's name
        // doesn't flip it.
        toggles[i]->node()->AddComponent<Button>()->onClick.Add([ref, fn = clicks[i]] {
            if (auto* s = ref.get()) fn(*s);
        });
        // Lines are drawn between rows, so the last row has none beneath it.
        if (i < 3) {
            auto* sep = RectTransform::Create("Separator", row->node());
            sep->SetAnchors({0, 0}, {1, 0});
            sep->SetSizeDelta({-96, 2});
            Fill(sep->node(), "#E3DED3", false, false);
        }
    }
    settings->music = toggles[0];
    settings->sound = toggles[1];
    settings->notifications = toggles[2];
    settings->moveCamera = toggles[3];

    auto* privacy = Box("PrivacyPolicy", card->node(), {0.5f, 0}, {600, 80}, {0, 170});
    Fill(privacy->node(), "#00000000");
    Label(privacy->node(), cfg.privacyText, cfg.settingsFontSize - 6, cfg.linkColor, true);
    // The underline is a fixed 300 wide and isn't measured from the text, so a longer or shorter
    // privacy label needs this number adjusted.
    auto* underline = Box("Underline", privacy->node(), {0.5f, 0}, {300, 3}, {0, 12});
    Fill(underline->node(), cfg.linkColor, false, false);
    privacy->node()->AddComponent<Button>()->onClick.Add([ref] {
        if (ref) ref->OnPrivacyPolicyClick();
    });
    PillButton("Done", card->node(), {0.5f, 0}, cfg.buttonSize, {0, 48}, cfg.doneText,
               cfg.cornerButtonFontSize + 4, cfg.buttonColor, cfg.buttonTextColor)
        ->onClick.Add([ref] {
            if (ref) ref->CloseSettings(true);
        });
    panel->node()->SetActive(false);
    return settings;
}

}  // namespace

// Gives the band's height without the header above it. Build works out the same sum for the real
// band, so the two must stay in step. With a promo of 400, tabs of 100 and an extra offset of 80,
// the result is 580 on a tablet and 500 elsewhere.
float MenuPanels::TopBandHeight(const MenuPanelsConfig& cfg, bool tablet, float tabletExtraOffset) {
    return cfg.promoHeight + (tablet ? tabletExtraOffset : 0) + cfg.tabsHeight;
}

MenuPanels::Built MenuPanels::Build(Node* top, Node* screens, CategoriesGridAdapter* pager,
                                    float headerHeight, float tabletExtraOffset,
                                    std::function<void(const std::string&)> openUrl,
                                    std::function<float()> canvasScale) {
    // The configuration lives just for this call. None of the callbacks made by the builders
    // captures it, and new ones must copy the values they need.
    MenuPanelsConfig cfg;
    Config::Read("MenuPanelsConfig", cfg);
    const bool tablet = utils::DeviceUtils::IsTablet();
    // The tablet's extra height goes to the promo alone. The tab bar keeps its height and moves
    // down, because this value is also its distance from the band's top.
    const float promoHeight = cfg.promoHeight + (tablet ? tabletExtraOffset : 0);
    Built b;

    auto* band = RectTransform::Create("TopBand", top);
    band->SetAnchors({0, 1}, {1, 1});
    band->SetPivot({0.5f, 1});
    band->SetSizeDelta({0, promoHeight + cfg.tabsHeight});
    band->SetAnchoredPosition({0, -headerHeight});
    b.promo = BuildPromo(band->node(), cfg, promoHeight, openUrl);
    b.tabs = BuildTabs(band->node(), cfg, promoHeight, pager);
    b.profile = BuildProfile(screens, cfg, canvasScale);
    b.settings = BuildSettings(screens, cfg, openUrl);
    // This comes after BuildSettings because the four toggles are assigned there. The panel is
    // already inactive at this point.
    b.settings->InitToggles();
    SettingsManager::RegisterBackKey();

    // Profile and settings buttons over the promo band's corners.
    const float inset = cfg.promoMargin + 20;
    auto* profileButton = PillButton("ProfileButton", band->node(), {0, 1}, cfg.cornerButtonSize,
                                     {inset, -inset}, cfg.profileButtonText, cfg.cornerButtonFontSize,
                                     cfg.cornerButtonColor, cfg.cornerButtonTextColor);
    b.profileButton = profileButton->node()->AddComponent<ProfileButton>();
    engine::Ref<ProfileManager> profile(b.profile);
    profileButton->onClick.Add([profile] {
        if (profile) profile->OpenProfile();
    });
    auto* settingsButton = PillButton("SettingsButton", band->node(), {1, 1}, cfg.cornerButtonSize,
                                      {-inset, -inset}, cfg.settingsButtonText, cfg.cornerButtonFontSize,
                                      cfg.cornerButtonColor, cfg.cornerButtonTextColor);
    engine::Ref<SettingsManager> settings(b.settings);
    settingsButton->onClick.Add([settings] {
        if (settings) settings->ShowSetting(true);
    });
    b.promo->settingsButton = settingsButton->node();
    // Both buttons share the same side offset, but exactly one direction flag is set on each: the
    // profile button on the left may move right and the settings button on the right may move
    // left, so both go inwards.
    for (Button* button : {profileButton, settingsButton}) {
        auto* mover = button->node()->AddComponent<SideMover>();
        mover->xOffset = cfg.tabletSideOffset;
        mover->needMoveRightOnTabletWide = button == profileButton;
        mover->needMoveLeftOnTabletWide = button == settingsButton;
    }
    return b;
}

}  // namespace game::scenes
