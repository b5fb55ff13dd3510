#pragma once
// Builds the community windows from "CommunityUiConfig": the menu's community dialog, the finish
// screen's community panel with its rules screen and the publish bubble, and the gallery cell and
// toast they share. Each window is registered with the back key under its window kind.
#include <functional>

#include "game/scenes/CommunityUiConfig.h"

namespace engine {
class Node;
}
namespace game::community {
class CommunityImageNotification;
class UploadedItem;
}  // namespace game::community
namespace game::menu {
class CommunityDialog;
}
namespace game::coloring {
class FinishCommunityDialog;
class FinishScreenManager;
class ShareToBubble;
}  // namespace game::coloring
namespace game::dialogs {
class DialogManager;
}

namespace game::scenes {

class CommunityUi {
public:
    static CommunityUiConfig Config();
    // One gallery cell under parent.
    static community::UploadedItem* BuildCell(const CommunityUiConfig& cfg, engine::Node* parent, float size);
    static community::CommunityImageNotification* BuildToast(const CommunityUiConfig& cfg, engine::Node* parent,
                                                             float y);
    // The menu's dialog, hidden, over the whole of parent.
    static menu::CommunityDialog* BuildMenuDialog(const CommunityUiConfig& cfg, engine::Node* parent);
    // The finish panel, hidden, over the whole of parent; progress gives the open picture's
    // free-mode progress.
    static coloring::FinishCommunityDialog* BuildFinishDialog(const CommunityUiConfig& cfg, engine::Node* parent,
                                                              std::function<int()> progress,
                                                              dialogs::DialogManager* publicationsPopup);
    // The finish screen's community button and publish bubble, and the panel they open.
    static coloring::FinishCommunityDialog* AddToFinishScreen(const CommunityUiConfig& cfg,
                                                              coloring::FinishScreenManager* screen,
                                                              std::function<int()> progress);
    static void RegisterBackKeys();
};

}  // namespace game::scenes
