#pragma once
// What a rewarded video is watched for; the numbers are stored nowhere but kept stable.
namespace game::core {

enum class RewardedAdType {
    None = 0,
    GetAdPicture = 1,    // unlock a picture of access type Ads
    GetPublication = 2,  // one more community publication
};

}  // namespace game::core
