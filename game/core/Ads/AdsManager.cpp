/*
 * Answers show requests at once with the caller's fallback, after resuming the audio, and keeps
 * the time from which video ads are spaced.
 */
#include "game/core/Ads/AdsManager.h"

#include <utility>

namespace game::core {

void AdsManager::ShowInterstitial(Action onClosed) {
    ResumeAudio();
    if (onClosed) onClosed();
}

void AdsManager::ShowRewarded(RewardedAdType type, Action, Action, Action notLoaded) {
    rewardedAdTypeNowShowed = type;
    ResumeAudio();
    if (notLoaded) notLoaded();
}

void AdsManager::UpdateLastTimeVideoAdShowed() {
    lastTimeVideoAdShowed = engine::Clock::Get().LocalNow();
}

// Before the first ad the start is MinDate: at unix time 1700000000 the result is 63835596800, so
// an ordinary time-out has long passed.
double AdsManager::SecondsSinceLastVideoAd() const {
    const engine::DateTime now = engine::Clock::Get().LocalNow();
    return static_cast<double>(now.unixSeconds - lastTimeVideoAdShowed.unixSeconds);
}

engine::DateTime AdsManager::MinDate() {
    engine::DateTime d;
    d.year = 1;
    d.month = 1;
    d.day = 1;
    d.dayOfWeek = 1;
    d.unixSeconds = -62135596800;  // 0001-01-01 00:00:00
    return d;
}

void AdsManager::ResumeAudio() const {
    if (resumeAudio) resumeAudio();
}

void AdsManager::StopSound() const {
    if (stopSound) stopSound();
}

}  // namespace game::core
