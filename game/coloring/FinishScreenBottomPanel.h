#pragma once
// The finish screen's bottom panel: it owns the parent of the next-picture items, removes the
// items of the previous show, hides the next-pictures area when there is nothing to offer, and
// keeps the pictures' grid clear of the banner at the bottom of the screen.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Node;
}
namespace engine::ui {
class CanvasGroup;
class GridLayoutGroup;
class Text;
}  // namespace engine::ui

namespace game::coloring {

class FinishScreenBottomPanel : public engine::Component {
public:
    // The child of the items' parent that every removal keeps.
    static constexpr const char* kKeptChild = "Menu";

    engine::Ref<engine::ui::CanvasGroup> nextPicturePanel;
    engine::Ref<engine::ui::Text> nextPicsText;
    engine::Ref<engine::Node> nextPicturesParent;

    // canvasHeight: the finish canvas's height in its units; offset: the banner's height in pixels.
    void SetBottomButtonsSizes(float canvasHeight, float offset);
    void RemovePrevPics();
    void DisableNextPics();
    // The area shown again, for a show that has pictures to offer.
    void EnableNextPics();

    bool sizesInited() const { return _sizesInited; }
    int initNextPicsBotPadding() const { return _initNextPicsBotPadding; }
    int initNextPicsTopPadding() const { return _initNextPicsTopPadding; }

private:
    engine::ui::GridLayoutGroup* Grid() const;
    bool _sizesInited = false;
    int _initNextPicsBotPadding = 0;
    int _initNextPicsTopPadding = 0;
};

}  // namespace game::coloring
