#pragma once
// Publishes the player's finished picture: one multipart POST of its PNG to the own folder's
// "uploader/", parts in the service's order (the image as "<UserId>.png", "secret_key",
// "picture_id"). The reply must be the stored image's URL (a segment equal to the picture id, the
// last "<UserId>.png"); only then is it recorded as a publication and OnComplete called. Anything
// else is a failure: logged, onError called, nothing recorded.
//
//   ImageUploader::Initialize()->SetPictureId(12, "1_color")->SetBytes(png)->SetFieldName("myimage")
//       ->OnComplete(done)->OnError(failed)->Upload();
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/community/CommunityOneShot.h"

namespace game::community {

class ImageUploader : public CommunityOneShot {
public:
    static constexpr const char* TAG = "[ImageUploader] ";

    std::string _url;
    std::vector<uint8_t> _textureBytes;
    std::string _fieldName;
    std::string _fileName = "userId";
    std::string _pictureId;
    std::function<void()> onError;
    std::function<void()> OnCompleteAction;

    // A new scene object "ImageUploader" with its uploader.
    static ImageUploader* Initialize();

    ImageUploader* SetPictureId(int categoryId, const std::string& pictureName);
    ImageUploader* SetBytes(std::vector<uint8_t> bytes);
    ImageUploader* SetFieldName(std::string name);
    ImageUploader* OnComplete(std::function<void()> action);
    ImageUploader* OnError(std::function<void()> action);

    // Stops an upload of this uploader that is still running and sends anew.
    void Upload();

    // The upload reply, trimmed, names the stored image of this picture and player.
    static bool IsStoredImageUrl(const std::string& reply, const std::string& pictureId, const std::string& userId,
                                 bool allowLoopbackHttp);
};

}  // namespace game::community
