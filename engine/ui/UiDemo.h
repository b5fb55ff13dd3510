#pragma once
// A demo screen of the toolkit under its own canvas: texts bound to localisation terms, a row of
// buttons (one counts clicks, one switches language), a scroll view of laid-out lines and a
// virtual grid of many cells. Sizes come from the "UiDemoConfig" section.
#include "engine/core/Node.h"

namespace engine::ui {

class Button;
class Canvas;
class ScrollRect;
class Text;
class VirtualGrid;

class UiDemo {
public:
    struct Screen {
        Canvas* canvas = nullptr;
        Text* title = nullptr;
        Text* clicks = nullptr;
        Button* play = nullptr;
        Button* language = nullptr;
        ScrollRect* lines = nullptr;
        VirtualGrid* grid = nullptr;
    };
    static Screen Build(Node* parent = nullptr);
};

}  // namespace engine::ui
