/*
 * Replaces the game's ads manager with one that counts each rewarded request and at once runs the
 * callback picked by the outcome the test has set.
 */
#pragma once
// Rewarded videos that end as the test says, no interstitials; put in place of the game's ads.
#include "engine/core/Node.h"
#include "game/core/Ads/AdsManager.h"
#include "game/core/GameManager.h"

namespace menu_tests {

class FakeAds : public game::core::AdsManager {
public:
    enum class Outcome { Complete, Closed, NotLoaded };
    Outcome outcome = Outcome::Complete;
    int rewardedShown = 0;
    bool CanShowInterstitialAd() override { return false; }
    bool CanShowRewardedAd(game::core::RewardedAdType) override { return true; }
    void ShowRewarded(game::core::RewardedAdType, Action onComplete, Action onClosed,
                      Action notLoaded) override {
        // Counted for every outcome, NotLoaded included. The callback runs before this method
        // returns, and an empty one is skipped.
        ++rewardedShown;
        Action a = outcome == Outcome::Complete ? onComplete
                   : outcome == Outcome::Closed ? onClosed
                                                : notLoaded;
        if (a) a();
    }

    // The node outlives scene changes, so the pointer stored in the game manager stays valid
    // across them.
    static FakeAds* Use(game::core::GameManager* gm) {
        auto* node = engine::Node::Create("FakeAds");
        engine::Node::DontDestroyOnLoad(node);
        auto* ads = node->AddComponent<FakeAds>();
        gm->adMobManager = ads;
        return ads;
    }
};

}  // namespace menu_tests
