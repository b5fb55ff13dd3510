#pragma once
// Client of the like service ("uploader/liker.php"): the counts of one published picture (always
// asked in the own folder), and one like or dislike, posted to the own folder or to the edition the
// picture came from. A like is recorded in the rated-images record only once the service accepted
// it, so a failed one can be tried again.
//
//   ImageLiker::Initialize()->SetPictureId("12_1_color")->SetFileName(publisherId)
//       ->OnSuccess(done)->OnError(failed)->Rate(true);
#include <functional>
#include <string>

#include "game/community/CommunityOneShot.h"
#include "game/community/Hub.h"

namespace game::community {

class ImageLiker : public CommunityOneShot {
public:
    static constexpr const char* TAG = "[ImageLiker] ";

    // Whole seconds; the configuration's likerTimeout when made by Initialize.
    int timeout = 5;
    std::string _fileName = "userId";
    std::string _pictureId;
    bool _isOstrel3D = false;
    bool _isQuabel3D = false;
    std::function<void(const std::string&)> onSuccess;
    std::function<void(const std::string&)> onError;

    // A new scene object "ImageLiker" with its liker.
    static ImageLiker* Initialize();

    ImageLiker* SetPictureId(int categoryId, const std::string& pictureName);
    ImageLiker* SetPictureId(std::string pictureId);
    // The rated image's file name without extension: the publisher's user id.
    ImageLiker* SetFileName(std::string name);
    ImageLiker* SetIsOstrel3DImage(bool value);
    ImageLiker* SetIsQuabel3DImage(bool value);
    ImageLiker* OnSuccess(std::function<void(const std::string&)> action);
    ImageLiker* OnError(std::function<void(const std::string&)> action);

    // The counts; onSuccess gets the reply "<likes>|<dislikes>".
    void GetRateInfo();
    // A like or a dislike in the own folder, or in that edition's folder.
    void Rate(bool isLike);
    void RateVelmoDorsel(bool isLike);
    void RateVelmoQuabel(bool isLike);
    void RateVelmoNimra(bool isLike);
    void RateVelmoTorvik(bool isLike);
    void RateVelmoTavrin(bool isLike);
    void RateVelmoWendrit(bool isLike);
    void RateOstrel3D(bool isLike);
    void RateQuabel3D(bool isLike);
    // ovverideData: the folder, "" for the own one.
    void SendPostRequest(bool isLike, const std::string& ovverideData);

    // "<likes>|<dislikes>" with blanks around either number; false for anything else.
    static bool ParseRateInfo(const std::string& body, int& likes, int& dislikes);

private:
    void RateIn(bool isLike, Hub hub);
    std::string Refusal(const CommunityImagesLoader* l) const;
};

}  // namespace game::community
