/*
 * Builds the app's dialogs in code, from sizes and colours in AppDialogsConfig and text terms
 * given here. Frame makes the backdrop, dialog component and panel; TwoButtonDialog adds a message
 * and two buttons for the common shape, while the download and rewarded-video-not-loaded dialogs
 * fill their panels themselves. Each builder returns its dialogs inactive through Finish.
 * BuildAppWide also publishes its dialogs to CommonUiManager and the download hook, so it has to
 * run before BuildMorePublicationsPopup if that popup is to find the not-loaded dialog.
 * RegisterBackKeys supplies the closing action for the back-key kinds that Frame puts on the
 * dialogs.
 */
#include "game/scenes/AppDialogs.h"

#include <functional>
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
#include "game/scenes/AppDialogsConfig.h"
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

// Read at each build, so a configuration loaded or overridden later (another --config, a test) is the one
// used.
AppDialogsConfig Cfg() {
    AppDialogsConfig c;
    c.LoadAssets();
    return c;
}

// Both anchors sit at the parent's centre, so size is the box's real size and pos is its offset
// from that centre, with positive y upwards.
RectTransform* Box(const char* name, Node* parent, Vec2 size, Vec2 pos) {
    auto* rt = RectTransform::Create(name, parent);
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

// A null term leaves the text unset, for a label whose words are supplied later, such as the
// download percentage or the exit message.
Text* Label(const char* name, Node* parent, const char* term, int size, engine::Color color, Vec2 box,
            Vec2 pos) {
    auto* t = Box(name, parent, box, pos)->node()->AddComponent<Text>();
    if (term) t->SetTerm(term);
    t->SetFontSize(size);
    t->SetColor(color);
    t->alignment = TextAnchor::MiddleCenter;
    // Labels lie on top of buttons; without this they could take the touch meant for the button
    // below.
    t->SetRaycastTarget(false);
    return t;
}

// Gives the button its look but no click action. MakeButton adds one; the download dialog's retry
// button is used as it comes.
Button* PlainButton(const AppDialogsConfig& c, const char* name, Node* parent, const char* term, bool primary,
                    float x, float y) {
    auto* rt = Box(name, parent, {c.buttonWidth, c.buttonHeight}, {x, y});
    rt->node()->AddComponent<Image>()->SetColor(Parse(primary ? c.buttonColor : c.secondaryButtonColor));
    auto* b = rt->node()->AddComponent<Button>();
    Label("Label", rt->node(), term, c.buttonFontSize, Parse(c.buttonTextColor),
          {c.buttonWidth, c.buttonHeight}, {0, 0});
    return b;
}

// A button that runs onClick on its dialog while the dialog lives.
template <class D>
Button* MakeButton(const AppDialogsConfig& c, const char* name, Node* parent, const char* term, bool primary,
                   float x, float y, D* dialog, std::function<void(D&)> onClick) {
    auto* b = PlainButton(c, name, parent, term, primary, x, y);
    engine::Ref<D> ref(dialog);
    b->onClick.Add([ref, onClick = std::move(onClick)] {
        if (auto* d = ref.get()) onClick(*d);
    });
    return b;
}

// Backdrop, back-key kind, the dialog and its centred panel; the caller fills the panel.
template <class D>
D* Frame(const AppDialogsConfig& c, const char* name, Node* parent, UIObjectType type, RectTransform*& panel,
         float height = 0) {
    // The root fills the parent, so the backdrop covers the whole area behind the panel.
    auto* rt = RectTransform::Create(name, parent);
    rt->Stretch();
    auto* back = rt->node()->AddComponent<Image>();
    back->SetColor(Parse(c.backdropColor));
    // The kind has to be one that RegisterBackKeys registers for the back key to close the dialog.
    // None adds no component at all, as for the save-progress dialog.
    if (type != UIObjectType::None) rt->node()->AddComponent<common::NativeBackObjectUI>()->objectType = type;
    auto* d = rt->node()->AddComponent<D>();
    d->backImage = back;
    // A height of 0, the default, means the configured panelHeight.
    panel = Box("Panel", rt->node(), {c.panelWidth, height > 0 ? height : c.panelHeight}, {0, 0});
    panel->node()->AddComponent<Image>()->SetColor(Parse(c.panelColor));
    // Only the panel is scaled: its children are laid out in unscaled units, while the backdrop
    // keeps the size of the parent.
    panel->node()->SetLocalScale({c.layoutScale, c.layoutScale, 1});
    return d;
}

// The parts a caller may still need after the build: the exit dialog keeps its text label, and the
// save-progress dialog adds previews to the panel and moves the text.
template <class D>
struct TwoButtons {
    D* dialog = nullptr;
    RectTransform* panel = nullptr;
    Text* text = nullptr;
};

// Message at the top of the panel, a confirming button (onYes) and a closing one at the bottom.
template <class D>
TwoButtons<D> TwoButtonDialog(const AppDialogsConfig& c, const char* name, Node* parent, UIObjectType type,
                              const char* text, const char* yes, const char* no,
                              std::function<void(D&)> onYes) {
    TwoButtons<D> out;
    out.dialog = Frame<D>(c, name, parent, type, out.panel);
    // Taken from the panel itself, so the layout follows whichever height Frame chose. For h = 400
    // the text box is 220 high and centred 60 above the middle, so it spans -50 to 170 in a panel
    // that spans -200 to 200.
    const float h = out.panel->sizeDelta().y;
    out.text = Label("Text", out.panel->node(), text, c.fontSize, Parse(c.textColor),
                     {c.panelWidth - c.textMargin, h * 0.55f}, {0, h * 0.15f});
    // Each button stands buttonSpacing away from the middle, so the gap between the two is twice
    // that: width 200 and spacing 10 put the centres at 110 and -110, with 20 between the edges.
    const float x = c.buttonWidth / 2 + c.buttonSpacing;
    // The centre is one button height above the panel's lower edge, which leaves half a button
    // height free below. For h = 400 and a height of 80, y is -120 and the button spans -160 to
    // -80.
    const float y = -h / 2 + c.buttonHeight;
    MakeButton<D>(c, "Yes", out.panel->node(), yes, true, x, y, out.dialog, std::move(onYes));
    // Closing goes straight to CloseDialog and never through the right-button handlers, so
    // refusing cannot set off the confirming action.
    MakeButton<D>(c, "No", out.panel->node(), no, false, -x, y, out.dialog, [](D& d) { d.CloseDialog(); });
    return out;
}

// The right-button actions of the dialogs: one that closes the dialog with its sound, and one
// for a dialog whose own handler decides whether it stays.
template <class D>
void RightButton(D& d) {
    d.OnRightButtonCLick();
}
template <class D>
void RightButtonKeepOpen(D& d) {
    d.OnRightButtonClickDontHideWithoutSound();
}

// Two stages of the same size lie on top of each other in one panel: progress, and failure with a
// retry button. The dialog receives a CanvasGroup for each. The close button is a child of the
// panel and not of a stage, so it serves both.
DownloadingBundleDialog* BuildDownload(const AppDialogsConfig& c, Node* parent) {
    RectTransform* panel = nullptr;
    auto* d = Frame<DownloadingBundleDialog>(c, "DownloadingBundleDialog", parent,
                                             UIObjectType::Dialog_DownloadPicture, panel);
    const float h = panel->sizeDelta().y;
    const float textWidth = c.panelWidth - c.textMargin;

    auto* loading = Box("LoadingStage", panel->node(), {c.panelWidth, h}, {0, 0});
    auto* loadingGroup = loading->node()->AddComponent<CanvasGroup>();
    Label("Title", loading->node(), "Dialogs/Download/Title", c.fontSize, Parse(c.textColor),
          {textWidth, c.titleHeight}, {0, h * 0.25f});
    auto* bar = Box("Progress", loading->node(), {c.progressWidth, c.progressHeight}, {0, 0});
    bar->node()->AddComponent<Image>()->SetColor(Parse(c.progressBackColor));
    // The fill is stretched over the whole bar, and the fill amount alone decides how much of it
    // shows; its rectangle need not change during a download.
    auto* fillRt = RectTransform::Create("Fill", bar->node());
    fillRt->Stretch();
    auto* fill = fillRt->node()->AddComponent<Image>();
    fill->SetColor(Parse(c.progressFillColor));
    fill->type = Image::Type::Filled;
    fill->SetFillAmount(0);
    // A square of twice the bar's height, placed below the bar: with progressHeight 40 it is 80
    // wide and centred at -80, so its top edge is at -40, 20 below the bar's lower edge.
    auto* icon =
        Box("Icon", loading->node(), {c.progressHeight * 2, c.progressHeight * 2}, {0, -c.progressHeight * 2})
            ->node()
            ->AddComponent<Image>();
    icon->SetColor(Parse(c.progressFillColor));
    icon->type = Image::Type::Filled;
    // The icon fills around its centre, so it can show the same progress as the bar in a circular
    // form.
    icon->fillMethod = Image::FillMethod::Radial360;
    icon->SetFillAmount(0);
    // No term is set, because the percentage is not a fixed phrase; the dialog gets the label as
    // progressText.
    d->progressText = Label("Percent", loading->node(), nullptr, c.fontSize, Parse(c.textColor),
                            {c.percentWidth, c.percentHeight}, {0, c.progressHeight * 1.5f});
    d->progressFill = fill;
    d->progressIcon = icon;
    d->loadingStage = loadingGroup;

    auto* failed = Box("NotLoadedStage", panel->node(), {c.panelWidth, h}, {0, 0});
    auto* failedGroup = failed->node()->AddComponent<CanvasGroup>();
    Label("Text", failed->node(), "Dialogs/Download/NotLoaded", c.fontSize, Parse(c.textColor),
          {textWidth, h * 0.5f}, {0, h * 0.15f});
    // The dialog wires its retry button itself.
    d->retryButton =
        PlainButton(c, "Retry", failed->node(), "Dialogs/Download/Retry", true, 0, -h / 2 + c.buttonHeight);
    d->notLoadedStage = failedGroup;
    // Leaves the loading stage as the one visible in a newly built dialog.
    failed->node()->SetActive(false);

    const float inset = c.closeInset;
    // The inset is measured from the panel's corner to the button's centre, not to its edge: a 600
    // by 400 panel with inset 40 puts the centre at (260, 160).
    auto* close =
        Box("Close", panel->node(), {c.closeSize, c.closeSize}, {c.panelWidth / 2 - inset, h / 2 - inset});
    close->node()->AddComponent<Image>()->SetColor(Parse(c.secondaryButtonColor));
    auto* closeButton = close->node()->AddComponent<Button>();
    Label("X", close->node(), nullptr, c.buttonFontSize, Parse(c.buttonTextColor), {c.closeSize, c.closeSize},
          {0, 0})
        ->SetText("X");
    engine::Ref<DownloadingBundleDialog> ref(d);
    closeButton->onClick.Add([ref] {
        if (auto* x = ref.get()) x->CloseDialog();
    });
    return d;
}

// Both messages occupy the same place, so only one may be active at a time. The build leaves Text2
// showing and the offline one hidden.
RewardedVideoNotLoaded* BuildNotLoaded(const AppDialogsConfig& c, Node* parent) {
    RectTransform* panel = nullptr;
    auto* d =
        Frame<RewardedVideoNotLoaded>(c, "RewardedVideoNotLoaded", parent, UIObjectType::Dialog_RvNotLoaded,
                                      panel, RewardedVideoNotLoaded::kPopupHeight);
    panel->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    d->popupRect = panel;
    // The panel is built at kPopupHeight; together with popupRect this value gives the dialog what
    // it needs to switch to the offline height.
    d->offlinePopupHeight = c.offlinePopupHeight;
    const Vec2 textBox{c.panelWidth - c.textMargin, c.notLoadedTextHeight};
    d->text1 = Label("Text1", panel->node(), "Dialogs/RewardedNotLoaded/OfflineText", c.fontSize,
                     Parse(c.textColor), textBox, {0, c.notLoadedTextY})
                   ->node();
    d->text2 = Label("Text2", panel->node(), "Dialogs/RewardedNotLoaded/Text", c.fontSize, Parse(c.textColor),
                     textBox, {0, c.notLoadedTextY})
                   ->node();
    d->text1->SetActive(false);
    // The buttons keep to the bottom whatever height the popup takes.
    auto* row = RectTransform::Create("Buttons", panel->node());
    // Anchored to the middle of the panel's lower edge, where Box would anchor to its centre and
    // let the buttons drift when the height changes. The offset of one button height matches the
    // button position in TwoButtonDialog.
    row->SetAnchors({0.5f, 0}, {0.5f, 0});
    row->SetSizeDelta({c.panelWidth, c.buttonHeight});
    row->SetAnchoredPosition({0, c.buttonHeight});
    const float x = c.buttonWidth / 2 + c.buttonSpacing;
    // The y offset is 0 because the buttons are placed relative to the row, which already carries
    // the vertical position.
    MakeButton<RewardedVideoNotLoaded>(c, "Retry", row->node(), "Dialogs/RewardedNotLoaded/Retry", true, x, 0,
                                       d, RightButtonKeepOpen<RewardedVideoNotLoaded>);
    MakeButton<RewardedVideoNotLoaded>(c, "Close", row->node(), "Dialogs/Close", false, -x, 0, d,
                                       [](RewardedVideoNotLoaded& x) { x.CloseDialog(); });
    return d;
}

// Called once the content is in place, so that the dialog stays hidden until something activates
// its node.
template <class D>
D* Finish(D* d) {
    d->node()->SetActive(false);
    return d;
}

}  // namespace

// The four dialogs share one configuration read. ui may be null: the dialogs are then built and
// returned, but not published to a manager.
AppDialogs::AppWide AppDialogs::BuildAppWide(Node* parent, common::CommonUiManager* ui,
                                             engine::Ref<core::AdsManager> ads,
                                             const configs::GameConfig* config) {
    // Opened before the first node is created and held until the return, so it spans the wiring of
    // the fields as well as the building.
    engine::ConstructionScope scope;
    const AppDialogsConfig c = Cfg();
    AppWide w;
    w.download = Finish(BuildDownload(c, parent));
    w.rewardedNotLoaded = Finish(BuildNotLoaded(c, parent));
    w.rewardedClosed = Finish(TwoButtonDialog<RewardedVideoClosedDialog>(
                                  c, "RewardedVideoClosedDialog", parent, UIObjectType::Dialog_RvClosed,
                                  "Dialogs/RewardedClosed/Text", "Dialogs/RewardedClosed/WatchAgain",
                                  "Dialogs/Close", RightButtonKeepOpen<RewardedVideoClosedDialog>)
                                  .dialog);
    // Yes leaves: the dialog's own handler, not the plain right-button one.
    auto exit = TwoButtonDialog<ExitDialog>(c, "ExitDialog", parent, UIObjectType::Dialog_Exit, nullptr,
                                            "Dialogs/Exit/Yes", "Dialogs/Exit/No",
                                            [](ExitDialog& x) { x.OnYesClick(); });
    w.exit = Finish(exit.dialog);
    // The message was built without a term, so the dialog receives the label itself, along with
    // the configuration.
    w.exit->mainText = exit.text;
    w.exit->config = config;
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
        // The hook is static and can outlast the dialog. The function stays non-empty after its
        // dialog is gone, so the separate owner reference is what lets a later dialog take over.
        remote::ContentPackUtils::downloadDialogOwner = w.download;
        engine::Ref<DownloadingBundleDialog> download(w.download);
        remote::ContentPackUtils::downloadDialog = [download](const std::string& path, bool notLoaded,
                                                              std::function<void()> onLoaded) {
            // Once the dialog is gone the call does nothing, and onLoaded is not run.
            if (auto* d = download.get()) d->OpenFor(path, notLoaded, std::move(onLoaded));
        };
    }
    return w;
}

RestartDialog* AppDialogs::BuildRestartDialog(Node* parent) {
    engine::ConstructionScope scope;
    // The temporary configuration lives until the end of this statement. That is enough, because
    // the button handlers capture the dialog and the action but never the configuration.
    return Finish(TwoButtonDialog<RestartDialog>(Cfg(), "RestartDialog", parent, UIObjectType::Dialog_Restart,
                                                 "Dialogs/Restart/Text", "Dialogs/Restart/Yes",
                                                 "Dialogs/Close", RightButton<RestartDialog>)
                      .dialog);
}

SystemSettingsDialog* AppDialogs::BuildSystemSettingsDialog(Node* parent) {
    engine::ConstructionScope scope;
    auto* d = TwoButtonDialog<SystemSettingsDialog>(
                  Cfg(), "SystemSettingsDialog", parent, UIObjectType::Dialog_SystemSettings,
                  "Dialogs/SystemSettings/Text", "Dialogs/SystemSettings/Open", "Dialogs/Close",
                  RightButtonKeepOpen<SystemSettingsDialog>)
                  .dialog;
    engine::Ref<SystemSettingsDialog> ref(d);
    // The opening of the settings hangs on the dialog's event and not on the button, whose own
    // action only calls the dialog's keep-open handler. The Ref guards the dialog's lifetime as in
    // MakeButton.
    d->onRightButtonClick.Add([ref] {
        if (auto* x = ref.get()) x->OnGoToSettingsClick();
    });
    return Finish(d);
}

MorePublicationsPopup* AppDialogs::BuildMorePublicationsPopup(Node* parent, common::CommonUiManager* ui,
                                                              engine::Ref<core::AdsManager> ads) {
    engine::ConstructionScope scope;
    auto* d = TwoButtonDialog<MorePublicationsPopup>(
                  Cfg(), "MorePublicationsPopup", parent, UIObjectType::Dialog_MorePublications,
                  "Dialogs/MorePublications/Text", "Dialogs/MorePublications/Watch", "Dialogs/Close",
                  RightButtonKeepOpen<MorePublicationsPopup>)
                  .dialog;
    d->ads = ads;
    d->ui = ui;
    // The manager's field is filled by BuildAppWide, so that has to come first with the same ui.
    // The cast is checked: with no dialog there, or one of another type, the popup's own field is
    // left as it was.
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
    // Uses the plain right-button handler, so saving also closes the dialog, unlike the popups
    // that wait for a further step.
    auto built = TwoButtonDialog<SaveProgressDialog>(
        c, "SaveProgressDialog", parent, UIObjectType::None, "Dialogs/SaveProgress/Title",
        "Dialogs/SaveProgress/Save", "Dialogs/Close", RightButton<SaveProgressDialog>);
    SaveProgressDialog* d = built.dialog;
    Node* panel = built.panel->node();
    // Two square previews side by side, the title above them.
    const float side = (c.panelWidth - c.previewMargin) / 2;
    // With panelWidth 600, previewMargin 60 and buttonSpacing 10, side is 270 and x is 145: the
    // previews run from 10 to 280 on either side of the middle. They stay inside the panel as long
    // as previewMargin is at least twice buttonSpacing.
    const float x = side / 2 + c.buttonSpacing;
    d->previewByNumbers =
        Box("PreviewByNumbers", panel, {side, side}, {-x, 0})->node()->AddComponent<RawImage>();
    d->previewFreeMode =
        Box("PreviewFreeMode", panel, {side, side}, {x, 0})->node()->AddComponent<RawImage>();
    // Replaces the position TwoButtonDialog gave the text, which would overlap the previews. With
    // side 270 and a gap of 40 the title's centre moves to 175; the box keeps its size and the
    // text stays centred in it.
    built.text->node()->GetComponent<RectTransform>()->SetAnchoredPosition({0, side / 2 + c.previewTitleGap});
    return Finish(d);
}

// Pairs each back-key kind with a dialog type and a way to close it. A new dialog needs both its
// kind passed to Frame and an entry here, and the type must match the component Frame adds.
void AppDialogs::RegisterBackKeys() {
    using common::NativeBackController;
    // A generic lambda, so one definition calls CloseDialog on each concrete dialog type.
    auto close = [](auto& d) { d.CloseDialog(); };
    NativeBackController::RegisterWindow<RewardedVideoNotLoaded>(UIObjectType::Dialog_RvNotLoaded, close);
    NativeBackController::RegisterWindow<RewardedVideoClosedDialog>(UIObjectType::Dialog_RvClosed, close);
    NativeBackController::RegisterWindow<DownloadingBundleDialog>(UIObjectType::Dialog_DownloadPicture,
                                                                  close);
    NativeBackController::RegisterWindow<RestartDialog>(UIObjectType::Dialog_Restart, close);
    NativeBackController::RegisterWindow<ColorSelectorDialog>(UIObjectType::Dialog_SelectorColor, close);
    NativeBackController::RegisterWindow<SystemSettingsDialog>(UIObjectType::Dialog_SystemSettings, close);
    NativeBackController::RegisterWindow<MorePublicationsPopup>(UIObjectType::Dialog_MorePublications, close);
    // The back key counts as No here: it closes the exit dialog without reaching OnYesClick.
    NativeBackController::RegisterWindow<ExitDialog>(UIObjectType::Dialog_Exit, close);
}

}  // namespace game::scenes
