/*
 * A routine polls the content download each frame and drives the fill images and the percentage.
 * OpenFor stores the success action, shows the dialog and then either starts that routine or goes
 * straight to the not-loaded stage. Success runs the stored action and closes at once; failure
 * binds the retry button to the same key, which leads back into the routine.
 */
#include "game/dialogs/DownloadingBundleDialog.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/platform/ContentPacks.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game::dialogs {

namespace {
void SetStage(const engine::Ref<engine::ui::CanvasGroup>& stage, bool on) {
    if (auto* g = stage.get()) {
        g->node()->SetActive(on);
        g->SetAlpha(on ? 1.0f : 0.0f);
    }
}
}  // namespace

// The division is done in double because large byte counts exceed what a float holds exactly. 50
// of 200 gives 0.25, and 210 of 200 is clamped to 1.
float DownloadingBundleDialog::Fraction(uint64_t downloaded, uint64_t total) {
    if (total == 0) return 0;
    return std::clamp(static_cast<float>(static_cast<double>(downloaded) / static_cast<double>(total)), 0.0f,
                      1.0f);
}

std::string DownloadingBundleDialog::PercentText(float fraction) {
    // Cutting instead of rounding keeps 100% for a full fraction: 0.999 reads 99%.
    return std::to_string(static_cast<int>(fraction * 100.0f)) + "%";
}

void DownloadingBundleDialog::SetProgress(float fraction) {
    if (auto* f = progressFill.get()) f->SetFillAmount(fraction);
    if (auto* f = progressIcon.get()) f->SetFillAmount(fraction);
    if (auto* t = progressText.get()) t->SetText(PercentText(fraction));
}

void DownloadingBundleDialog::ShowLoadingStage() {
    SetStage(notLoadedStage, false);
    SetStage(loadingStage, true);
    SetProgress(0);
}

void DownloadingBundleDialog::ShowDialog() {
    ShowLoadingStage();
    // Drops a retry left from an earlier show, which would download that show's key.
    if (auto* b = retryButton.get()) b->onClick.RemoveAll();
    DialogManager::ShowDialog();
}

void DownloadingBundleDialog::OpenFor(const std::string& key, bool notLoaded,
                                      std::function<void()> onLoaded) {
    onSuccessDownloaded = std::move(onLoaded);
    // Must come before the branch: it selects the loading stage and would undo a not-loaded stage
    // set earlier.
    ShowDialog();
    if (notLoaded)
        ShowNotLoadedStage(key);
    else
        DownloadAsset(key);
}

void DownloadingBundleDialog::DownloadAsset(const std::string& key) {
    StartRoutine(DownloadRoutine(key));
}

// key is taken by value because the routine outlives the caller's string.
engine::Routine DownloadingBundleDialog::DownloadRoutine(std::string key) {
    engine::ContentPackHandle op = engine::ContentPacks::DownloadDependencies(key);
    // Until the operation ends: the bytes can all be in while their check is still running.
    while (op && !op->IsDone()) {
        auto status = op->GetDownloadStatus();
        SetProgress(Fraction(status.downloadedBytes, status.totalBytes));
        co_await engine::Wait::Frame();
    }
    // An empty handle skips the loop and counts as a failure, with nothing to release.
    bool ok = op && op->Succeeded();
    if (op) {
        if (!ok) engine::Log::Warning("[Download Dialog] Download of " + key + " failed: " + op->Error());
        // Released on success and failure alike, but only after the error text has been read.
        engine::ContentPacks::Release(op);
    }
    if (ok) {
        // The last poll may have shown less than 100%, as the loop ends without another reading.
        SetProgress(1);
        if (onSuccessDownloaded) onSuccessDownloaded();
        CloseDialogInstantly();
    } else {
        ShowNotLoadedStage(key);
    }
}

void DownloadingBundleDialog::ShowNotLoadedStage(const std::string& key) {
    SetStage(loadingStage, false);
    SetStage(notLoadedStage, true);
    auto* b = retryButton.get();
    if (!b) return;
    // Each failure binds again; without the removal, one tap after two failures would start two
    // downloads.
    b->onClick.RemoveAll();
    engine::Ref<DownloadingBundleDialog> self(this);
    b->onClick.Add([self, key] {
        auto* d = self.get();
        if (!d) return;
        // Back to the loading stage and 0% first, so the old failure is not shown during the new
        // attempt.
        d->ShowLoadingStage();
        d->DownloadAsset(key);
    });
}

// Ends like a successful download, with the action run before the dialog closes.
void DownloadingBundleDialog::GoToColoring() {
    if (onSuccessDownloaded) onSuccessDownloaded();
    CloseDialogInstantly();
}

}  // namespace game::dialogs
