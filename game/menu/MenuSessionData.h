#pragma once
// Menu state that outlives the menu scene: where the player was and what was opened last.
#include <memory>
#include <vector>

namespace game::model {
struct XmlItem;
}

namespace game::menu {

class MenuSessionData {
public:
    // Normalised pager position saved at the last tap.
    static inline double mainScrollPosition = 0;
    // Per-page grid positions, kept once the first page view goes.
    static inline std::vector<double> nestedScrollPosition;
    // Page index of the last opened picture; -10 means none.
    static inline int previousCollection = -10;
    // True until the pager has placed itself once in this process.
    static inline bool firstLaunch = true;
    static inline std::shared_ptr<model::XmlItem> previousItem;
    // The remote data updater's first pass since this menu started.
    static inline bool wasFirstDataRecycled = false;

    static void Reset();
};

}  // namespace game::menu
