#pragma once
// The menu's top band and its screens, as an editor's prefabs would be: the promo carousel with
// the profile and settings buttons on it, the tab bar with its new-likes pointer and the scrollbar
// that follows the pager, the profile screen with its avatar chooser, and the settings panel.
// Layout from "MenuPanelsConfig"; what they do outside the menu comes in as handlers.
#include <functional>
#include <string>

namespace engine {
class Node;
}
namespace game::menu {
class CategoriesGridAdapter;
class ProfileButton;
class ProfileManager;
class PromoPanel;
class SettingsManager;
class TabsManager;
}  // namespace game::menu

namespace game::scenes {

struct MenuPanelsConfig;

class MenuPanels {
public:
    struct Built {
        menu::PromoPanel* promo = nullptr;
        menu::TabsManager* tabs = nullptr;
        menu::ProfileManager* profile = nullptr;
        menu::ProfileButton* profileButton = nullptr;
        menu::SettingsManager* settings = nullptr;
    };
    // Height of the promo band and the tab bar together, for this device class.
    static float TopBandHeight(const MenuPanelsConfig& cfg, bool tablet, float tabletExtraOffset);
    // top: the band's parent, anchored to the top of the canvas, under a header of headerHeight;
    // canvasScale: pixels per canvas unit, for the banner's offset.
    // screens: where the full-screen profile and the settings panel go (over everything).
    static Built Build(engine::Node* top, engine::Node* screens, menu::CategoriesGridAdapter* pager,
                       float headerHeight, float tabletExtraOffset,
                       std::function<void(const std::string&)> openUrl, std::function<float()> canvasScale);
};

}  // namespace game::scenes
