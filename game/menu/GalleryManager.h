#pragma once
// The gallery panel's close button.
#include "engine/core/Component.h"

namespace game::menu {

class GalleryManager : public engine::Component {
public:
    void CloseGallery();
};

}  // namespace game::menu
