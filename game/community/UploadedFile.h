#pragma once
// One published picture of a community listing: the stored image's URL, whose path holds the picture
// id ("12_1_color") and ends in "<publisher id>.png", and its counts as the service sends them.
#include <string>

#include "game/community/Hub.h"

namespace game::community {

struct UploadedFile {
    std::string url;
    std::string likes;
    std::string dislikes;

    // Set after download: the picture came through that edition's "cross_hub" list.
    bool isCrossHubVelmoDorsel = false;
    bool isCrossHubVelmoNimra = false;
    bool isCrossHubVelmoQuabel = false;
    bool isCrossHubVelmoTavrin = false;
    bool isCrossHubVelmoWendrit = false;
    bool isCrossHubVelmoTorvik = false;
    bool isCrossHubOstrel3D = false;
    bool isCrossHubVelmoQuabel3D = false;

    // likes as a number, 0 when it is not one.
    int GetLikes() const;
    int GetRating() const { return GetLikes(); }
    int rating() const { return GetLikes(); }
    int GetDislikes() const { return 0; }
    const std::string& GetUrl() const { return url; }

    bool isCrossHubFile() const { return HubOf() != Hub::Own; }
    // The edition whose flag is set (the first in declaration order), Own when none is.
    Hub HubOf() const;
    void SetHub(Hub hub);

    // The last "/"-segment that contains "_color", "" when none does.
    std::string GetPictureId() const;
    // The last "/"-segment that contains ".png", without its extension when asked; "" when none.
    std::string GetFileName(bool removeExtension) const;
};

}  // namespace game::community
