#pragma once
// The road from a tapped picture to the colouring scene, shared by the menu's cells and the finish
// screen's next pictures: the content download (under its dialog), then for a ready picture an
// interstitial when one is due, for an ad-locked one a rewarded video whose completion unlocks it.
// A closed or missing video leaves the picture locked and offers the retry dialogs.
#include <functional>
#include <string>

namespace game::common {

class OpenPictureFlow {
public:
    struct Picture {
        int collectionId = 0;
        std::string name;
        // The not-loaded dialog takes its offline-page form.
        bool inOfflineTab = false;
        // Opens the picture once everything is through; unset: CommonUtils::LoadColoringScene.
        std::function<void()> start;
    };

    // One opening at a time across the app. Set by a tap, cleared when the opening stops short
    // (a download that did not run at once, a closed or missing video) and by each new scene.
    static inline bool isOpening = false;

    // Records the picture as unlocked (saved at once), unless it already is.
    static void Unlock(int collectionId, const std::string& name);
    // "<collectionId>/<name>.asset": the picture's content-pack asset.
    static std::string ContentKey(int collectionId, const std::string& name);
    // A ready picture: download, unlock, interstitial when one is due, start.
    static void OpenFree(const Picture& picture);
    // An ad-locked picture: download, rewarded video; only a completed one unlocks and starts.
    static void OpenAdLocked(const Picture& picture);
};

}  // namespace game::common
