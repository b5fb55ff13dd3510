/*
 * Gathers the texts that name stored preferences, so code that writes a value and code that reads
 * it can share one constant. The struct holds no state and does no work, as its members are
 * compile-time pointers to literals. Changing a literal cuts the app off from values saved under
 * the old text, while renaming a field alone leaves stored data reachable.
 */
#pragma once
// Names of the preference keys. A few keys store a text other than their field name; those texts
// are what earlier installs wrote, so they must not be "fixed".
namespace game::utils {

// No two fields hold the same text, and a new key must keep it so, or two settings would overwrite
// each other.
struct CommonStrings {
    static constexpr const char* SoundKey = "SoundKey";
    static constexpr const char* VibroKey = "VibroKey";
    static constexpr const char* MusicKey = "MusicKey";
    static constexpr const char* NotificationsKey = "NotificationsKey";
    static constexpr const char* FirstSessionKey = "FirstSessionKey";
    static constexpr const char* BannerSizeKey = "BannerSizeKey";
    static constexpr const char* LikesCountKey = "LikesCountKey";
    static constexpr const char* TutorialCompletedPic = "TutorialCompletedPic";
    static constexpr const char* SessionIdKey = "SessionIdKey";
    static constexpr const char* RewardedWatchedKey = "RewardedWatchedKey";
    static constexpr const char* BoostersUsedKey = "BoostersUsedKey";
    static constexpr const char* SavePaletteDataKey = "SavePaletteDataKey";
    // The stored text ends in "Key" although the field name does not.
    static constexpr const char* PreviousNotifIndex = "PreviousNotifIndexKey";
    static constexpr const char* CanMovingCameraOneFinger = "CanMovingCameraOneFinger";
    static constexpr const char* FINISH_COUNTER_KEY = "FINISH_COUNTER_KEY";
    static constexpr const char* NextItemsShowedCountKey = "NextItemsShowedCountKey";
    static constexpr const char* PlayerName = "PlayerName";
    static constexpr const char* PathToFileAvatar = "PathToFileAvatar";
    static constexpr const char* UserID = "UserID";
    static constexpr const char* DocsTimestampKey = "DocsTimestampKey";
    static constexpr const char* ConsentCompletionStatusKey = "ConsentCompletionStatusKey";
    static constexpr const char* FirstPictureOpenedKey = "FirstPictureOpenedKey";
    static constexpr const char* InAppReviewItemsKey = "InAppReviewItemsKey";
    static constexpr const char* InAppReviewSessionKey = "InAppReviewSessionKey";
    static constexpr const char* PublishesCountKey = "PublishesCountKey";
    static constexpr const char* LastDayKey = "LastDayKey";
    static constexpr const char* TutorialKey = "TutorialKey";
    static constexpr const char* PublicationRulesKey = "PublicationRulesKey";
    static constexpr const char* LastModifiedDataXmlKey = "LastModifiedDataXmlKey";
    // The field says NEVER_SHOW but the stored text says DONT_SHOW; search for both when tracing
    // this value.
    static constexpr const char* NEVER_SHOW_FEEDBACK_DIALOG_KEY = "DONT_SHOW_FEEDBACK_DIALOG_KEY";
    // The stored text has a PREV_ prefix that the field name lacks.
    static constexpr const char* STARTED_ITEMS_ON_FEEDBACK_KEY = "PREV_STARTED_ITEMS_ON_FEEDBACK_KEY";
    static constexpr const char* NEVER_SHOW_TIKTOK_DIALOG_KEY = "NEVER_SHOW_TIKTOK_DIALOG_KEY";
    // The stored text is longer than the field name: it starts with FINISHED_ITEMS_.
    static constexpr const char* TIKTOK_KEY = "FINISHED_ITEMS_TIKTOK_KEY";
};

}  // namespace game::utils
