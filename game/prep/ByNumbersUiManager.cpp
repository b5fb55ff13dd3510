/*
 * Fills the palette strip with buttons and keeps their badges, marker and scroll offset up to
 * date. Init rebuilds the strip from the data and ends by calling SetProgress, so badges are right
 * at once. buttons_ and ids_ run in parallel: entry i of one belongs to entry i of the other, and
 * both are filled and cleared together. Nodes are held by reference and checked before use, as a
 * button may disappear on its own.
 */
#include "game/prep/ByNumbersUiManager.h"

#include <cmath>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Routine.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace game::prep {

namespace {

// Dark text on light swatches, light text on dark ones.
engine::Color32 NumberColorOn(engine::Color32 c) {
    // Weighs the channels by perceived brightness. Yellow (255, 255, 0) gives about 226 and gets
    // the dark text; pure blue gives about 29 and gets the light one.
    const float luma = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return luma > 140 ? engine::Color32{20, 20, 20, 255} : engine::Color32{245, 245, 245, 255};
}

// Both parameters are taken by value because they must outlast the wait, and the scroll is looked
// up again after it in case it was destroyed meanwhile.
engine::Routine SetContentXNextFrame(engine::Ref<engine::ui::ScrollRect> scroll, float x) {
    co_await engine::Wait::Frame();
    if (auto* s = scroll.get())
        if (auto* content = s->content.get()) content->SetAnchoredPosition({x, 0});
}

}  // namespace

void ByNumbersUiManager::Init(const ByNumbersData& data, const ByNumbersPaletteColors& info,
                              std::function<void(int)> onClick) {
    // Clearing first lets Init be called again without doubling the strip.
    RemoveAll();
    // Without a scroll or its content, the buttons go under this component's own node.
    auto* content = scroll.get() && scroll->content.get() ? scroll->content->node() : node();
    const auto& colors = data.GetUniqueColors();
    // Black flags are matched to colours by position, so they are used only when both lists have
    // the same length.
    const bool infoMatches = info.colors.size() == colors.size();
    for (size_t k = 0; k < colors.size(); ++k) {
        const int id = static_cast<int>(k);
        // Skipped colours leave gaps, so strip position and palette index differ. With colour 1 of
        // four complete, ids_ is 0, 2, 3 and the labels read 1, 3, 4.
        if (data.IsColorComplete(id)) continue;
        engine::Node* n = buttonTemplate ? engine::Node::Clone(buttonTemplate.get(), content)
                                         : engine::Node::Create("", content);
        n->SetName("Palette " + std::to_string(k + 1));
        n->SetActive(true);
        const bool black = infoMatches && info.colors[k].isBlack;
        const engine::Color32 swatch = black ? engine::Color32{0, 0, 0, 255}
                                             : engine::Color32{colors[k].r, colors[k].g, colors[k].b, 255};
        if (auto* img = n->GetComponent<engine::ui::Image>()) img->SetColor(swatch.ToColor());
        if (auto* number = n->Find("Number"))
            if (auto* t = number->GetComponent<engine::ui::Text>()) {
                t->SetText(std::to_string(k + 1));
                // Chosen from the swatch as shown, so an entry drawn black gets a light number.
                t->SetColor(NumberColorOn(swatch).ToColor());
            }
        auto* button = n->GetComponent<engine::ui::Button>();
        if (!button) button = n->AddComponent<engine::ui::Button>();
        button->onClick.Add([onClick, id] {
            if (onClick) onClick(id);
        });
        buttons_.push_back(n);
        ids_.push_back(id);
    }
    selected_ = -1;
    SetProgress(data);
}

void ByNumbersUiManager::SetProgress(const ByNumbersData& data) {
    for (size_t i = 0; i < buttons_.size(); ++i) {
        engine::Node* n = buttons_[i].get();
        if (!n) continue;
        if (auto* badge = n->Find("Progress"))
            if (auto* t = badge->GetComponent<engine::ui::Text>())
                t->SetText(
                    std::to_string(static_cast<int>(std::floor(data.GetColorProgress(ids_[i]) * 100.0f))) +
                    "%");
    }
    if (auto* t = pictureProgress.get()) t->SetText(std::to_string(data.GetPicturePercent()) + "%");
}

void ByNumbersUiManager::SelectPaletteButton(int id) {
    // The id is kept even when no button has it; then every marker is off.
    selected_ = id;
    for (size_t i = 0; i < buttons_.size(); ++i) {
        engine::Node* n = buttons_[i].get();
        if (!n) continue;
        if (auto* marker = n->Find("Selected")) marker->SetActive(ids_[i] == id);
    }
}

engine::ui::Button* ByNumbersUiManager::GetButton(int id) const {
    for (size_t i = 0; i < ids_.size(); ++i)
        if (ids_[i] == id && buttons_[i]) return buttons_[i]->GetComponent<engine::ui::Button>();
    return nullptr;
}

void ByNumbersUiManager::RemoveAll() {
    for (auto& b : buttons_)
        if (auto* n = b.get()) engine::Node::Destroy(n);
    buttons_.clear();
    ids_.clear();
    selected_ = -1;
}

void ByNumbersUiManager::RememberScroll() {
    if (auto* s = scroll.get())
        if (auto* content = s->content.get())
            engine::Preferences::SetFloat(kScrollPreference, content->anchoredPosition().x);
}

void ByNumbersUiManager::RestoreScroll() {
    auto* s = scroll.get();
    if (!s || !s->content.get()) return;
    // Falls back to the current offset, so the strip stays put when nothing was stored.
    const float x = engine::Preferences::GetFloat(kScrollPreference, s->content->anchoredPosition().x);
    StartRoutine(SetContentXNextFrame(s, x));
}

}  // namespace game::prep
