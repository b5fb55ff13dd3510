/*
 * Decodes an image file into a raw image and fades it from transparent to opaque. ShowFile does
 * this for the raw image it is given, and LoadImage adds the rule that a cell whose file fails
 * destroys its own node.
 */
#include "game/menu/SimpleItemCell.h"

#include "engine/core/Node.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RawImage.h"
#include "game/menu/LocalImageDownloader.h"

namespace game::menu {

bool SimpleItemCell::ShowFile(engine::ui::RawImage* raw, const std::string& path) {
    auto texture = LocalImageDownloader::DecodeFile(path);
    if (!texture || !raw) return false;
    raw->SetTexture(texture);
    raw->SetAlpha(0);
    // The callbacks run on later frames, so they go through a Ref: once it is empty, the getter
    // reports the end value 1 and the setter does nothing.
    engine::Ref<engine::ui::RawImage> ref(raw);
    engine::Tweens::To([ref] { return ref ? ref->color().a : 1.0f; },
                       [ref](float a) {
                           if (ref) ref->SetAlpha(a);
                       },
                       1.0f, kFadeSeconds)
        .SetTarget(raw);
    return true;
}

bool SimpleItemCell::LoadImage(const std::string& path) {
    if (ShowFile(rawImage.get(), path)) return true;
    engine::Node::Destroy(node());
    return false;
}

void SimpleItemCell::OnCloned(const engine::CloneMap& map) {
    rawImage = map.Remap(rawImage);
}

}  // namespace game::menu
