/*
 * Builds the carousel from its templates, then turns its pages on a countdown. StartPanel fills
 * _pages through AddPage, hooks the scroller's drag events and starts the countdown that Update
 * runs down. Dragging switches the countdown off and on again through isAutoScrollEnable. Adding
 * and removing keep _pages, the scroller's children and the lit dots in step.
 */
#include "game/menu/PromoPanel.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/common/CommonUiManager.h"
#include "game/common/SnapScroller/HorizontalScrollSnap.h"
#include "game/core/GameManager.h"
#include "game/core/GameSessionData.h"
#include "game/menu/PromoPageBase.h"

namespace game::menu {

engine::Routine PromoPanel::StartPanel() {
    co_await engine::Wait::EndOfFrame();
    auto* view = scroll.get();
    if (!view) co_return;
    for (auto& tmpl : pageTemplates) {
        if (!tmpl) continue;
        engine::Node* n = engine::Node::Clone(tmpl.get());
        n->SetActive(true);
        auto* page = n->GetComponent<PromoPageBase>();
        // A clone without a page component cannot be bound or typed, so it is destroyed before it
        // reaches the scroller.
        if (!page) {
            engine::Node::Destroy(n);
            continue;
        }
        AddPage(page);
    }
    // The pages are as large as the view.
    if (auto* rt = engine::ui::RectTransform::Of(view->node())) {
        const engine::Vec2 size{rt->rect().width, rt->rect().height};
        for (auto& p : _pages)
            if (auto* prt = p ? engine::ui::RectTransform::Of(p->node()) : nullptr) prt->SetSizeDelta(size);
    }
    // Remembered apart from the public scroll member, so OnDestroy removes the handlers from the
    // very scroller they were added to.
    hooked_ = view;
    beginDrag_ = view->OnBeginDragEvent.Add([this] { StopAutoScroll(); });
    endDrag_ = view->OnEndDragEvent.Add([this] { StartAutoScroll(); });
    started_ = true;
    auto* gm = core::GameManager::Instance.get();
    auto* ui = gm ? gm->uiManager.get() : nullptr;
    if (!core::GameSessionData::wasMenuLoaded && ui) {
        // The splash may end after this panel is gone, so the callback holds a Ref and checks it
        // rather than using this.
        engine::Ref<PromoPanel> self(this);
        ui->SetSplashScreenCompletedAction([self] {
            if (auto* p = self.get()) p->StartAutoScroll();
        });
    } else {
        StartAutoScroll();
    }
}

void PromoPanel::OnDestroy() {
    if (auto* v = hooked_.get()) {
        v->OnBeginDragEvent.Remove(beginDrag_);
        v->OnEndDragEvent.Remove(endDrag_);
    }
}

void PromoPanel::AddPage(PromoPageBase* page) {
    auto* view = scroll.get();
    if (!page || !view) return;
    // Lights the first dark dot. With no dark dot left, the page is still added.
    for (auto& dot : paginationToggles)
        if (dot && !dot->activeSelf()) {
            dot->SetActive(true);
            break;
        }
    view->AddChild(page->node());
    _pages.emplace_back(page);
    if (bindPage) bindPage(page);
}

void PromoPanel::StartAutoScroll() {
    // A repeated start must not refill a countdown that is already running.
    if (isAutoScrollEnable) return;
    isAutoScrollEnable = true;
    // After a drag the page gets a full interval again, not the rest of the old one.
    timeToScroll = timeToAutoScrollPages;
}

void PromoPanel::StopAutoScroll() {
    isAutoScrollEnable = false;
}

void PromoPanel::Update() {
    if (!isAutoScrollEnable || _pages.size() <= 1) return;
    timeToScroll -= static_cast<float>(engine::Time::Delta());
    if (timeToScroll > 0) return;
    // Refilled, not accumulated: with 0.01 s left, a 0.5 s frame turns one page and the next wait
    // is again the full interval.
    timeToScroll = timeToAutoScrollPages;
    if (auto* view = scroll.get()) view->NextScreen();
}

void PromoPanel::RemovePageByIndex(int index) {
    auto* view = scroll.get();
    if (index < 0 || index >= static_cast<int>(_pages.size())) return;
    // The same index addresses _pages and the scroller's children, so both must drop the entry
    // together.
    _pages.erase(_pages.begin() + index);
    if (view)
        if (engine::Node* n = view->RemoveChild(index)) engine::Node::Destroy(n);
    // Searching from the back keeps the lit dots in one run: with dots 0 to 3 lit, removing page 1
    // darkens dot 3.
    for (auto it = paginationToggles.rbegin(); it != paginationToggles.rend(); ++it)
        if (*it && (*it)->activeSelf()) {
            (*it)->SetActive(false);
            break;
        }
}

void PromoPanel::RemovePageByType(model::PromoPageType type) {
    for (size_t i = 0; i < _pages.size(); ++i)
        if (_pages[i] && _pages[i]->type == type) {
            // Only the first match goes; the return also ends a loop whose indices have just
            // shifted.
            RemovePageByIndex(static_cast<int>(i));
            return;
        }
}

void PromoPanel::RemoveAllPagesByType(model::PromoPageType type) {
    // Backwards, because a removal shifts the later pages down: matches at 1 and 2 go as 2, then
    // 1, and neither is skipped.
    for (int i = static_cast<int>(_pages.size()) - 1; i >= 0; --i)
        if (_pages[static_cast<size_t>(i)] && _pages[static_cast<size_t>(i)]->type == type)
            RemovePageByIndex(i);
}

}  // namespace game::menu
