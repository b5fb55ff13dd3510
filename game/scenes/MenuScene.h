#pragma once
// The menu scene: header, the category pager with a picture grid on every page, the menu's life
// cycle components. Layout from "MenuSceneConfig" and "MenuSizesConfig"; what the menu does
// outside itself comes in as handlers.
#include <functional>
#include <string>

namespace engine {
class Node;
class Scene;
}  // namespace engine
namespace game::menu {
struct ImageCellModel;
}
namespace game::model {
struct Category;
}

namespace game::scenes {

class MenuScene {
public:
    struct Handlers {
        // A page's name in the player's language.
        std::function<std::string(const model::Category&)> pageTitle;
        // The community dialog for a community picture and its open action; empty logs the error.
        std::function<void(const menu::ImageCellModel&, std::function<void()>)> openCommunityDialog;
        // Opens a web or store address (privacy policy, promo pages); empty: the device's opener.
        std::function<void(const std::string&)> openUrl;
    };
    // Category names from the catalogue's category list; the scene's own community dialog.
    static Handlers Game();

    static void Build(engine::Scene& scene);
    static void Build(engine::Scene& scene, const Handlers& handlers);
    // One pager page (title, picture grid, its buttons and markers), inactive, as the pager clones it.
    static engine::Node* BuildPageTemplate(engine::Node* parent);
};

}  // namespace game::scenes
