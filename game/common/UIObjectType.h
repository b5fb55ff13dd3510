#pragma once
// Kinds of windows on the back-key stack. The numbers are stored with the scenes and are fixed;
// the gaps are unassigned.
namespace game::common {

enum class UIObjectType {
    None = 0,
    Dialog_RvNotLoaded = 1,
    Dialog_RvClosed = 2,
    Dialog_RateUs = 6,
    Dialog_DownloadPicture = 7,
    Dialog_Restart = 9,
    Dialog_Feedback = 10,
    Dialog_SelectorColor = 11,
    Dialog_SystemSettings = 12,
    Dialog_MorePublications = 13,
    Dialog_Community_Menu = 14,
    Dialog_Community_Finish = 15,
    Dialog_Community_Rules = 16,
    Settings = 17,
    Tutorial = 18,
    Finish = 19,
    Dialog_Exit = 20,
    Dialog_TikTok = 22,
};

inline constexpr int kLastUIObjectType = 22;

}  // namespace game::common
