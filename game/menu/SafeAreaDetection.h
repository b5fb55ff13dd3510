#pragma once
// Tells the menu once when the screen's safe area changes (a notch appearing after the first
// layout), then removes itself.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace game::menu {

class SafeAreaDetection : public engine::Component {
public:
    static inline engine::Event<> OnSafeAreaChanged;

    void Awake() override;
    void Update() override;

private:
    engine::Rect _safeArea;
};

}  // namespace game::menu
