/*
 * Asks for a picture's counts or posts one vote on it through the base class's Send. The chained
 * setters fill in the picture and the callbacks; GetRateInfo or a vote method then checks the ids,
 * builds the request and hands it over, and setters called later do not alter what is sent. The
 * vote methods differ in the folder they post to and end in SendPostRequest. The base destroys the
 * node after the answer, so callers should not keep the pointer.
 */
#include "game/community/ImageLiker.h"

#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/platform/Http.h"
#include "game/community/CommunityChecks.h"
#include "game/community/CommunityImagesLoader.h"

namespace game::community {

ImageLiker* ImageLiker::Initialize() {
    auto* liker = engine::Node::Create("ImageLiker")->AddComponent<ImageLiker>();
    // With no loader the default of 5 seconds stays, and the later send is refused unless a loader
    // has turned up by then.
    if (auto* l = liker->Loader(TAG)) liker->timeout = l->config().likerTimeout;
    return liker;
}

ImageLiker* ImageLiker::SetPictureId(int categoryId, const std::string& pictureName) {
    _pictureId = std::to_string(categoryId) + "_" + pictureName;
    return this;
}
ImageLiker* ImageLiker::SetPictureId(std::string pictureId) {
    _pictureId = std::move(pictureId);
    return this;
}
ImageLiker* ImageLiker::SetFileName(std::string name) {
    _fileName = std::move(name);
    return this;
}
ImageLiker* ImageLiker::SetIsOstrel3DImage(bool value) {
    _isOstrel3D = value;
    return this;
}
ImageLiker* ImageLiker::SetIsQuabel3DImage(bool value) {
    _isQuabel3D = value;
    return this;
}
ImageLiker* ImageLiker::OnSuccess(std::function<void(const std::string&)> action) {
    onSuccess = std::move(action);
    return this;
}
ImageLiker* ImageLiker::OnError(std::function<void(const std::string&)> action) {
    onError = std::move(action);
    return this;
}

// Needs exactly one bar with a number on both sides: "12|3" gives 12 and 3, while "12", "12|" and
// "12|3|4" give false. Both parts are checked before either output is written, so a false result
// leaves likes and dislikes as they were.
bool ImageLiker::ParseRateInfo(const std::string& body, int& likes, int& dislikes) {
    auto bar = body.find('|');
    if (bar == std::string::npos || body.find('|', bar + 1) != std::string::npos) return false;
    auto isNumber = [](std::string s) {
        size_t b = 0, e = s.size();
        while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
        while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
        if (b == e) return false;
        for (size_t i = b; i < e; ++i)
            if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
        // At most nine digits, so the largest count is 999999999, which fits a 32-bit int.
        return e - b <= 9;
    };
    std::string a = body.substr(0, bar), b = body.substr(bar + 1);
    if (!isNumber(a) || !isNumber(b)) return false;
    likes = CommunityChecks::ParseCount(a);
    dislikes = CommunityChecks::ParseCount(b);
    return true;
}

// The null test comes first, and an empty result is what allows the callers to dereference the
// loader afterwards.
std::string ImageLiker::Refusal(const CommunityImagesLoader* l) const {
    if (!l) return "no community loader";
    if (!CommunityChecks::IsPictureId(_pictureId)) return "the picture id is not well formed";
    if (!CommunityChecks::IsSafeId(_fileName)) return "the file name is not well formed";
    return "";
}

void ImageLiker::GetRateInfo() {
    auto* l = Loader(TAG);
    std::string refusal = Refusal(l);
    Start start;
    if (refusal.empty()) {
        using C = CommunityChecks;
        // The values are encoded so that a character such as & inside one cannot begin another
        // parameter.
        std::string url = l->ServiceUrl("", "liker.php") + "?pic_id=" + C::EncodeQueryValue(_pictureId) +
                          "&file_name=" + C::EncodeQueryValue(_fileName) +
                          "&secret_key=" + C::EncodeQueryValue(l->GetKeyDigest());
        auto options = l->ServiceOptions(timeout);
        start = [url, options](engine::HttpRequest::Callback cb) { return engine::Http::Get(url, options, std::move(cb)); };
    }
    engine::Ref<ImageLiker> self(this);
    Send(TAG, refusal, start, nullptr, [self](bool ok, const std::string& error, const std::string& body) {
        auto* me = self.get();
        if (!me) return;
        // The body is passed on as received; a caller that wants the two numbers has to split it,
        // for example with ParseRateInfo.
        if (ok && me->onSuccess) me->onSuccess(body);
        if (!ok && me->onError) me->onError(error);
    });
}

void ImageLiker::SendPostRequest(bool isLike, const std::string& ovverideData) {
    auto* l = Loader(TAG);
    std::string refusal = Refusal(l);
    Start start;
    OnReply onReply;
    if (refusal.empty()) {
        std::string url = l->ServiceUrl(ovverideData, "liker.php");
        engine::HttpForm form;
        // The vote is told by the name of the part, which carries the file name but no content.
        form.AddFile(isLike ? "likeimage" : "dislikeimage", _fileName, "", "text/txt");
        form.AddField("secret_key", l->PostKeyDigest());
        form.AddField("picture_id", _pictureId);
        auto options = l->ServiceOptions(timeout);
        start = [url, form, options](engine::HttpRequest::Callback cb) {
            return engine::Http::Post(url, form, options, std::move(cb));
        };
        engine::Ref<CommunityImagesLoader> keeper(l);
        // The values are copied because the reply may arrive when the component is gone or its
        // setters have been called again.
        onReply = [keeper, pictureId = _pictureId, fileName = _fileName, ostrel = _isOstrel3D,
                   quabel = _isQuabel3D](const engine::HttpRequest& r) -> std::string {
            engine::Log::Info(std::string(TAG) + "Received: " + r.Body().substr(0, 200));
            // Reached for likes and dislikes alike once the request has succeeded. The body is
            // logged but does not decide whether the vote is recorded.
            if (auto* k = keeper.get()) k->RecordRated(pictureId, fileName, ostrel, quabel);
            return "";
        };
    }
    engine::Ref<ImageLiker> self(this);
    Send(TAG, refusal, start, onReply, [self](bool ok, const std::string& error, const std::string&) {
        auto* me = self.get();
        if (!me) return;
        if (ok && me->onSuccess) me->onSuccess("");
        if (!ok && me->onError) me->onError(error);
    });
}

void ImageLiker::RateIn(bool isLike, Hub hub) {
    auto* l = Loader(TAG);
    // With no loader the empty folder is just a filler, since SendPostRequest refuses before it
    // uses it.
    SendPostRequest(isLike, l ? l->FolderOf(hub) : std::string());
}

void ImageLiker::Rate(bool isLike) { SendPostRequest(isLike, ""); }
void ImageLiker::RateVelmoDorsel(bool isLike) { RateIn(isLike, Hub::Dorsel); }
void ImageLiker::RateVelmoQuabel(bool isLike) { RateIn(isLike, Hub::Quabel); }
void ImageLiker::RateVelmoNimra(bool isLike) { RateIn(isLike, Hub::Nimra); }
void ImageLiker::RateVelmoTorvik(bool isLike) { RateIn(isLike, Hub::Torvik); }
void ImageLiker::RateVelmoTavrin(bool isLike) { RateIn(isLike, Hub::Tavrin); }
void ImageLiker::RateVelmoWendrit(bool isLike) { RateIn(isLike, Hub::Wendrit); }
// Chooses the folder and nothing else. The flag recorded with the rating is _isOstrel3D, which the
// caller sets through SetIsOstrel3DImage; RateQuabel3D and its flag work the same way.
void ImageLiker::RateOstrel3D(bool isLike) { RateIn(isLike, Hub::Ostrel3D); }
void ImageLiker::RateQuabel3D(bool isLike) { RateIn(isLike, Hub::Quabel3D); }

}  // namespace game::community
