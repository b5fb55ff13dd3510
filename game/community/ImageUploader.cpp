/*
 * Posts PNG bytes as a form and accepts the reply only when it is a URL that fits the picture and
 * the player. Upload reads the fields filled by the setters, turns the first problem it meets into
 * a refusal, and passes the request, the reply check and the completion to the base class's Send.
 * The reply check works on captured copies, so recording a publication does not need the uploader
 * to be alive.
 */
#include "game/community/ImageUploader.h"

#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/platform/Http.h"
#include "game/community/CommunityChecks.h"
#include "game/community/CommunityImagesLoader.h"
#include "game/core/GameSessionData.h"

namespace game::community {

namespace {

std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

}  // namespace

ImageUploader* ImageUploader::Initialize() {
    return engine::Node::Create("ImageUploader")->AddComponent<ImageUploader>();
}

ImageUploader* ImageUploader::SetPictureId(int categoryId, const std::string& pictureName) {
    _pictureId = std::to_string(categoryId) + "_" + pictureName;
    return this;
}

ImageUploader* ImageUploader::SetBytes(std::vector<uint8_t> bytes) {
    _textureBytes = std::move(bytes);
    return this;
}

ImageUploader* ImageUploader::SetFieldName(std::string name) {
    _fieldName = std::move(name);
    return this;
}

ImageUploader* ImageUploader::OnComplete(std::function<void()> action) {
    OnCompleteAction = std::move(action);
    return this;
}

ImageUploader* ImageUploader::OnError(std::function<void()> action) {
    onError = std::move(action);
    return this;
}

// For picture "12_1_color" and user "abc", a fetchable URL whose path ends in
// "/12_1_color/abc.png" passes, with or without a query after it. Blanks around the reply are
// ignored.
bool ImageUploader::IsStoredImageUrl(const std::string& replyIn, const std::string& pictureId,
                                     const std::string& userId, bool allowLoopbackHttp) {
    const std::string reply = Trim(replyIn);
    if (!CommunityChecks::IsFetchableUrl(reply, allowLoopbackHttp)) return false;
    std::string path = reply.substr(0, reply.find_first_of("?#"));
    // The leading slash makes the whole last segment match, so "xabc.png" is not taken for
    // "abc.png".
    const std::string last = "/" + userId + ".png";
    if (path.size() < last.size() || path.compare(path.size() - last.size(), last.size(), last) != 0) return false;
    // Slashes on both sides keep "112_1_color" from passing as "12_1_color". The segment may stand
    // anywhere in the path before the file name.
    return path.find("/" + pictureId + "/") != std::string::npos;
}

void ImageUploader::Upload() {
    auto* l = Loader(TAG);
    const std::string userId = core::GameSessionData::UserId();
    std::string refusal;
    // The loader is tested first because the block below dereferences it. Only the first failing
    // check is reported.
    if (!l)
        refusal = "no community loader";
    else if (!CommunityChecks::IsPictureId(_pictureId))
        refusal = "the picture id is not well formed";
    else if (!CommunityChecks::IsSafeId(userId))
        refusal = "the user id is not well formed";
    else if (_textureBytes.empty())
        refusal = "no picture bytes";
    else if (_fieldName.empty())
        refusal = "no form field name";

    Start start;
    OnReply onReply;
    if (refusal.empty()) {
        _url = l->ServiceUrl("");
        _fileName = userId + ".png";
        engine::HttpForm form;
        // The string is a plain byte container here; building it from iterators keeps zero bytes
        // that a C string would end at.
        form.AddFile(_fieldName, _fileName, std::string(_textureBytes.begin(), _textureBytes.end()), "image/png");
        form.AddField("secret_key", l->PostKeyDigest());
        form.AddField("picture_id", _pictureId);
        auto options = l->ServiceOptions(l->config().uploadTimeout);
        start = [url = _url, form, options](engine::HttpRequest::Callback cb) {
            return engine::Http::Post(url, form, options, std::move(cb));
        };
        engine::Ref<CommunityImagesLoader> keeper(l);
        // The user id is captured so that the reply is compared with the id that was sent, even if
        // the session's id changes meanwhile.
        onReply = [keeper, pictureId = _pictureId, userId,
                   allowHttp = l->config().allowLoopbackHttp](const engine::HttpRequest& r) -> std::string {
            // A non-empty return makes the base report a failure although the request itself
            // succeeded, and it skips RecordPublished.
            if (!IsStoredImageUrl(r.Body(), pictureId, userId, allowHttp))
                return "the reply is not the stored image's URL";
            const std::string url = Trim(r.Body());
            engine::Log::Info(std::string(TAG) + "Image successfully published. Path: " + url);
            if (auto* k = keeper.get()) k->RecordPublished(url);
            return "";
        };
    }
    engine::Ref<ImageUploader> self(this);
    // The reason is dropped because onError takes no argument; the base has already logged it.
    Send(TAG, refusal, start, onReply, [self](bool ok, const std::string&, const std::string&) {
        auto* me = self.get();
        if (!me) return;
        if (ok) {
            if (me->OnCompleteAction) me->OnCompleteAction();
        } else if (me->onError) {
            me->onError();
        }
    });
}

}  // namespace game::community
