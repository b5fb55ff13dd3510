#include "game/scenes/AppDialogs.h"

#include <string>

#include "engine/core/App.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/CommonUiManager.h"
#include "game/common/NativeBackController.h"
#include "game/common/NativeBackObjectUI.h"
#include "game/core/Ads/AdsManager.h"
#include "game/scenes/AppDialogsConfig.h"
#include "game/dialogs/ColorSelectorDialog.h"
#include "game/dialogs/DownloadingBundleDialog.h"
#include "game/dialogs/ExitDialog.h"
#include "game/dialogs/MorePublicationsPopup.h"
#include "game/dialogs/RestartDialog.h"
#include "game/dialogs/RewardedVideoClosedDialog.h"
#include "game/dialogs/RewardedVideoNotLoaded.h"
#include "game/dialogs/SaveProgressDialog.h"
#include "game/dialogs/SystemSettingsDialog.h"
#include "game/remote/ContentPackUtils.h"
#include "game/utils/CommonUtils.h"

namespace game::scenes {

using common::UIObjectType;
using namespace game::dialogs;
using engine::Node;
using engine::Vec2;
using namespace engine::ui;

namespace {

engine::Color Parse(const std::string& html) {
    return utils::CommonUtils::ParseHtmlToColor32(html).ToColor();
}

// Read at each build, so a configuration loaded or overridden later (another --config, a test) is the one used.
AppDialogsConfig Cfg() {
    AppDialogsConfig c;
    c.LoadAssets();
    return c;
}

RectTransform* Box(const char* name, Node* parent, Vec2 size, Vec2 pos) {
    auto* rt = RectTransform::Create(name, parent);
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

Text* Label(const char* name, Node* parent, const char* term, int size, engine::Color color, Vec2 box,
            Vec2 pos) {
    auto* t = Box(name, parent, box, pos)->node()->AddComponent<Text>();
    if (term) t->SetTerm(term);
    t->SetFontSize(size);
    t->SetColor(color);
    t->alignment = TextAnchor::MiddleCenter;
    t->SetRaycastTarget(false);
    return t;
}

Button* MakeButton(const char* name, Node* parent, const char* term, bool primary, float x, float y) {
    const AppDialogsConfig c = Cfg();
    auto* rt = Box(name, parent, {c.buttonWidth, c.buttonHeight}, {x, y});
    rt->node()->AddComponent<Image>()->SetColor(Parse(primary ? c.buttonColor : c.secondaryButtonColor));
    auto* b = rt->node()->AddComponent<Button>();
    Label("Label", rt->node(), term, c.buttonFontSize, Parse(c.buttonTextColor),
          {c.buttonWidth, c.buttonHeight}, {0, 0});
    return b;
}

template <class D, class F>
void Bind(Button* b, D* d, F f) {
    engine::Ref<D> ref(d);
    b->onClick.Add([ref, f] {
        if (auto* x = ref.get()) f(*x);
    });
}

// Backdrop, back-key kind, the dialog and its centred panel; the caller fills the panel.
template <class D>
D* Frame(const char* name, Node* parent, UIObjectType type, RectTransform*& panel, float height = 0) {
    const AppDialogsConfig c = Cfg();
    auto* rt = RectTransform::Create(name, parent);
    rt->Stretch();
    auto* back = rt->node()->AddComponent<Image>();
    back->SetColor(Parse(c.backdropColor));
    if (type != UIObjectType::None) rt->node()->AddComponent<common::NativeBackObjectUI>()->objectType = type;
    auto* d = rt->node()->AddComponent<D>();
    d->backImage = back;
    panel = Box("Panel", rt->node(), {c.panelWidth, height > 0 ? height : c.panelHeight}, {0, 0});
    panel->node()->AddComponent<Image>()->SetColor(Parse(c.panelColor));
    panel->node()->SetLocalScale({c.layoutScale, c.layoutScale, 1});
    return d;
}

// Message at the top of the panel, a confirming button and a closing one at the bottom. A dialog
// whose confirming action closes or keeps it by itself gets the right button without hide or sound.
template <class D>
D* TwoButtonDialog(const char* name, Node* parent, UIObjectType type, const char* text, const char* yes,
                   const char* no, bool rightHides, Text** textOut = nullptr) {
    const AppDialogsConfig c = Cfg();
    RectTransform* panel = nullptr;
    D* d = Frame<D>(name, parent, type, panel);
    const float h = panel->sizeDelta().y;
    Text* t = Label("Text", panel->node(), text, c.fontSize, Parse(c.textColor),
                    {c.panelWidth - 80, h * 0.55f}, {0, h * 0.15f});
    if (textOut) *textOut = t;
    const float y = -h / 2 + c.buttonHeight;
    Bind(MakeButton("Yes", panel->node(), yes, true, c.buttonWidth / 2 + 20, y), d, [rightHides](D& x) {
        if (rightHides)
            x.OnRightButtonCLick();
        else
            x.OnRightButtonClickDontHideWithoutSound();
    });
    Bind(MakeButton("No", panel->node(), no, false, -c.buttonWidth / 2 - 20, y), d,
         [](D& x) { x.CloseDialog(); });
    return d;
}

DownloadingBundleDialog* BuildDownload(Node* parent) {
    const AppDialogsConfig c = Cfg();
    RectTransform* panel = nullptr;
    auto* d = Frame<DownloadingBundleDialog>("DownloadingBundleDialog", parent,
                                             UIObjectType::Dialog_DownloadPicture, panel);
    const float h = panel->sizeDelta().y;

    auto* loading = Box("LoadingStage", panel->node(), {c.panelWidth, h}, {0, 0});
    auto* loadingGroup = loading->node()->AddComponent<CanvasGroup>();
    Label("Title", loading->node(), "Dialogs/Download/Title", c.fontSize, Parse(c.textColor),
          {c.panelWidth - 80, 120}, {0, h * 0.25f});
    auto* bar = Box("Progress", loading->node(), {c.progressWidth, c.progressHeight}, {0, 0});
    bar->node()->AddComponent<Image>()->SetColor(Parse(c.progressBackColor));
    auto* fillRt = RectTransform::Create("Fill", bar->node());
    fillRt->Stretch();
    auto* fill = fillRt->node()->AddComponent<Image>();
    fill->SetColor(Parse(c.progressFillColor));
    fill->type = Image::Type::Filled;
    fill->SetFillAmount(0);
    auto* icon =
        Box("Icon", loading->node(), {c.progressHeight * 2, c.progressHeight * 2}, {0, -c.progressHeight * 2})
            ->node()
            ->AddComponent<Image>();
    icon->SetColor(Parse(c.progressFillColor));
    icon->type = Image::Type::Filled;
    icon->fillMethod = Image::FillMethod::Radial360;
    icon->SetFillAmount(0);
    d->progressText = Label("Percent", loading->node(), nullptr, c.fontSize, Parse(c.textColor), {300, 80},
                            {0, c.progressHeight * 1.5f});
    d->progressFill = fill;
    d->progressIcon = icon;
    d->loadingStage = loadingGroup;

    auto* failed = Box("NotLoadedStage", panel->node(), {c.panelWidth, h}, {0, 0});
    auto* failedGroup = failed->node()->AddComponent<CanvasGroup>();
    Label("Text", failed->node(), "Dialogs/Download/NotLoaded", c.fontSize, Parse(c.textColor),
          {c.panelWidth - 80, h * 0.5f}, {0, h * 0.15f});
    d->retryButton =
        MakeButton("Retry", failed->node(), "Dialogs/Download/Retry", true, 0, -h / 2 + c.buttonHeight);
    d->notLoadedStage = failedGroup;
    failed->node()->SetActive(false);

    auto* close = Box("Close", panel->node(), {90, 90}, {c.panelWidth / 2 - 60, h / 2 - 60});
    close->node()->AddComponent<Image>()->SetColor(Parse(c.secondaryButtonColor));
    auto* closeButton = close->node()->AddComponent<Button>();
    Label("X", close->node(), nullptr, c.buttonFontSize, Parse(c.buttonTextColor), {90, 90}, {0, 0})
        ->SetText("X");
    Bind(closeButton, d, [](DownloadingBundleDialog& x) { x.CloseDialog(); });
    return d;
}

RewardedVideoNotLoaded* BuildNotLoaded(Node* parent) {
    const AppDialogsConfig c = Cfg();
    RectTransform* panel = nullptr;
    auto* d =
        Frame<RewardedVideoNotLoaded>("RewardedVideoNotLoaded", parent, UIObjectType::Dialog_RvNotLoaded,
                                      panel, RewardedVideoNotLoaded::kPopupHeight);
    panel->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    d->popupRect = panel;
    d->offlinePopupHeight = c.offlinePopupHeight;
    const float h = RewardedVideoNotLoaded::kPopupHeight;
    d->text1 = Label("Text1", panel->node(), "Dialogs/RewardedNotLoaded/OfflineText", c.fontSize,
                     Parse(c.textColor), {c.panelWidth - 80, 400}, {0, 120})
                   ->node();
    d->text2 = Label("Text2", panel->node(), "Dialogs/RewardedNotLoaded/Text", c.fontSize, Parse(c.textColor),
                     {c.panelWidth - 80, 400}, {0, 120})
                   ->node();
    d->text1->SetActive(false);
    // The buttons keep to the bottom whatever height the popup takes.
    auto* row = RectTransform::Create("Buttons", panel->node());
    row->SetAnchors({0.5f, 0}, {0.5f, 0});
    row->SetSizeDelta({c.panelWidth, c.buttonHeight});
    row->SetAnchoredPosition({0, c.buttonHeight});
    Bind(MakeButton("Retry", row->node(), "Dialogs/RewardedNotLoaded/Retry", true, c.buttonWidth / 2 + 20, 0),
         d, [](RewardedVideoNotLoaded& x) { x.OnRightButtonClickDontHideWithoutSound(); });
    Bind(MakeButton("Close", row->node(), "Dialogs/Close", false, -c.buttonWidth / 2 - 20, 0), d,
         [](RewardedVideoNotLoaded& x) { x.CloseDialog(); });
    (void)h;
    return d;
}

template <class D>
D* Finish(D* d) {
    d->node()->SetActive(false);
    return d;
}

}  // namespace

AppDialogs::AppWide AppDialogs::BuildAppWide(Node* parent, common::CommonUiManager* ui,
                                             engine::Ref<core::AdsManager> ads,
                                             const configs::GameConfig* config) {
    engine::ConstructionScope scope;
    AppWide w;
    w.download = Finish(BuildDownload(parent));
    w.rewardedNotLoaded = Finish(BuildNotLoaded(parent));
    w.rewardedClosed = Finish(TwoButtonDialog<RewardedVideoClosedDialog>(
        "RewardedVideoClosedDialog", parent, UIObjectType::Dialog_RvClosed, "Dialogs/RewardedClosed/Text",
        "Dialogs/RewardedClosed/WatchAgain", "Dialogs/Close", false));
    Text* exitText = nullptr;
    w.exit = Finish(TwoButtonDialog<ExitDialog>("ExitDialog", parent, UIObjectType::Dialog_Exit, nullptr,
                                                "Dialogs/Exit/Yes", "Dialogs/Exit/No", false, &exitText));
    w.exit->mainText = exitText;
    w.exit->config = config;
    // Yes leaves: the dialog's own handler, not the plain right-button one.
    if (auto* yes = w.exit->node()->Find("Panel/Yes")) {
        auto* b = yes->GetComponent<Button>();
        b->onClick.RemoveAll();
        Bind(b, w.exit, [](ExitDialog& x) { x.OnYesClick(); });
    }
    engine::Ref<common::CommonUiManager> uiRef(ui);
    w.rewardedNotLoaded->ads = ads;
    w.rewardedNotLoaded->ui = uiRef;
    w.rewardedClosed->ads = ads;
    w.rewardedClosed->ui = uiRef;
    if (ui) {
        ui->downloadDialog = w.download;
        ui->rewardedNotLoadedDialog = w.rewardedNotLoaded;
        ui->rewardedClosedDialog = w.rewardedClosed;
        ui->exitDialog = w.exit;
    }
    // A second start scene builds its own dialogs and then destroys itself: downloads stay with the
    // dialog of the first as long as that one lives.
    if (!remote::ContentPackUtils::downloadDialog || !remote::ContentPackUtils::downloadDialogOwner) {
        remote::ContentPackUtils::downloadDialogOwner = w.download;
        engine::Ref<DownloadingBundleDialog> download(w.download);
        remote::ContentPackUtils::downloadDialog = [download](const std::string& path, bool notLoaded,
                                                              std::function<void()> onLoaded) {
            if (auto* d = download.get()) d->OpenFor(path, notLoaded, std::move(onLoaded));
        };
    }
    return w;
}

RestartDialog* AppDialogs::BuildRestartDialog(Node* parent) {
    engine::ConstructionScope scope;
    return Finish(TwoButtonDialog<RestartDialog>("RestartDialog", parent, UIObjectType::Dialog_Restart,
                                                 "Dialogs/Restart/Text", "Dialogs/Restart/Yes",
                                                 "Dialogs/Close", true));
}

SystemSettingsDialog* AppDialogs::BuildSystemSettingsDialog(Node* parent) {
    engine::ConstructionScope scope;
    auto* d = TwoButtonDialog<SystemSettingsDialog>(
        "SystemSettingsDialog", parent, UIObjectType::Dialog_SystemSettings, "Dialogs/SystemSettings/Text",
        "Dialogs/SystemSettings/Open", "Dialogs/Close", false);
    engine::Ref<SystemSettingsDialog> ref(d);
    d->onRightButtonClick.Add([ref] {
        if (auto* x = ref.get()) x->OnGoToSettingsClick();
    });
    return Finish(d);
}

MorePublicationsPopup* AppDialogs::BuildMorePublicationsPopup(Node* parent, common::CommonUiManager* ui,
                                                              engine::Ref<core::AdsManager> ads) {
    engine::ConstructionScope scope;
    auto* d = TwoButtonDialog<MorePublicationsPopup>(
        "MorePublicationsPopup", parent, UIObjectType::Dialog_MorePublications,
        "Dialogs/MorePublications/Text", "Dialogs/MorePublications/Watch", "Dialogs/Close", false);
    d->ads = ads;
    d->ui = ui;
    if (ui)
        if (auto* nl = dynamic_cast<RewardedVideoNotLoaded*>(ui->rewardedNotLoadedDialog.get()))
            d->rewardedNotLoadedDialog = nl;
    engine::Ref<MorePublicationsPopup> ref(d);
    d->onRightButtonClick.Add([ref] {
        if (auto* x = ref.get()) x->OnWatchRevardClick();
    });
    return Finish(d);
}

SaveProgressDialog* AppDialogs::BuildSaveProgressDialog(Node* parent) {
    const AppDialogsConfig c = Cfg();
    engine::ConstructionScope scope;
    auto* d = TwoButtonDialog<SaveProgressDialog>("SaveProgressDialog", parent, UIObjectType::None,
                                                  "Dialogs/SaveProgress/Title", "Dialogs/SaveProgress/Save",
                                                  "Dialogs/Close", true);
    Node* panel = d->node()->Find("Panel");
    const float side = (c.panelWidth - 120) / 2;
    d->previewByNumbers =
        Box("PreviewByNumbers", panel, {side, side}, {-side / 2 - 20, 0})->node()->AddComponent<RawImage>();
    d->previewFreeMode =
        Box("PreviewFreeMode", panel, {side, side}, {side / 2 + 20, 0})->node()->AddComponent<RawImage>();
    if (auto* t = panel->Find("Text"))
        t->GetComponent<RectTransform>()->SetAnchoredPosition({0, side / 2 + 60});
    return Finish(d);
}

void AppDialogs::RegisterBackKeys() {
    using common::NativeBackController;
    auto close = [](auto& d) { d.CloseDialog(); };
    NativeBackController::RegisterWindow<RewardedVideoNotLoaded>(UIObjectType::Dialog_RvNotLoaded, close);
    NativeBackController::RegisterWindow<RewardedVideoClosedDialog>(UIObjectType::Dialog_RvClosed, close);
    NativeBackController::RegisterWindow<DownloadingBundleDialog>(UIObjectType::Dialog_DownloadPicture,
                                                                  close);
    NativeBackController::RegisterWindow<RestartDialog>(UIObjectType::Dialog_Restart, close);
    NativeBackController::RegisterWindow<ColorSelectorDialog>(UIObjectType::Dialog_SelectorColor, close);
    NativeBackController::RegisterWindow<SystemSettingsDialog>(UIObjectType::Dialog_SystemSettings, close);
    NativeBackController::RegisterWindow<MorePublicationsPopup>(UIObjectType::Dialog_MorePublications, close);
    NativeBackController::RegisterWindow<ExitDialog>(UIObjectType::Dialog_Exit, close);
}

}  // namespace game::scenes
