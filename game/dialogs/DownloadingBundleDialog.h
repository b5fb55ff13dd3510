#pragma once
// The content download of a picture: a progress stage (fill and percentage) and, after a failure,
// a not-loaded stage whose retry starts again from 0 %.
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "game/dialogs/DialogManager.h"

namespace engine::ui {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine::ui

namespace game::dialogs {

class DownloadingBundleDialog : public DialogManager {
public:
    engine::Ref<engine::ui::CanvasGroup> loadingStage;
    engine::Ref<engine::ui::CanvasGroup> notLoadedStage;
    engine::Ref<engine::ui::Button> retryButton;
    std::function<void()> onSuccessDownloaded;
    engine::Ref<engine::ui::Image> progressFill;
    engine::Ref<engine::ui::Image> progressIcon;
    engine::Ref<engine::ui::Text> progressText;

    void ShowDialog() override;
    void DownloadAsset(const std::string& key);
    void ShowNotLoadedStage(const std::string& key);
    void GoToColoring();

    // The content-pack utilities' entry: shows the dialog for key and downloads it, or shows the
    // not-loaded stage at once when the size query already failed.
    void OpenFor(const std::string& key, bool notLoaded, std::function<void()> onLoaded);

    // "<whole percent>%" of downloaded / total, cut toward zero; an unknown (0) total reads 0 %.
    static float Fraction(uint64_t downloaded, uint64_t total);
    static std::string PercentText(float fraction);

private:
    engine::Routine DownloadRoutine(std::string key);
    void ShowLoadingStage();
    void SetProgress(float fraction);
};

}  // namespace game::dialogs
