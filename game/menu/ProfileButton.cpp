/*
 * Adds up the likes of the player's published pictures and keeps the highest total in the
 * preferences. CountLikes sends one request per record and waits for its answer before the next,
 * so the callbacks add to serverLikes one at a time. LikesOf turns each reply into a number.
 */
#include "game/menu/ProfileButton.h"

#include <cctype>
#include <climits>
#include <memory>

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "game/community/ImageLiker.h"
#include "game/core/GameManager.h"
#include "game/core/GameSessionData.h"
#include "game/model/PublishedImagesData.h"
#include "game/utils/CommonStrings.h"

namespace game::menu {

int ProfileButton::LikesOf(const std::string& reply) {
    // Without a separator find gives npos and the whole reply is taken. " 12 |3" becomes 12 once
    // trimmed.
    const std::string part = reply.substr(0, reply.find('|'));
    size_t i = 0, end = part.size();
    while (i < end && std::isspace(static_cast<unsigned char>(part[i]))) ++i;
    while (end > i && std::isspace(static_cast<unsigned char>(part[end - 1]))) --end;
    if (i == end) return 0;
    bool negative = false;
    if (part[i] == '+' || part[i] == '-') negative = part[i++] == '-';
    if (i == end) return 0;
    long long v = 0;
    for (; i < end; ++i) {
        // One stray character voids the whole number: "12a|3" counts 0, not 12.
        if (!std::isdigit(static_cast<unsigned char>(part[i]))) return 0;
        v = v * 10 + (part[i] - '0');
        // Checked at each digit, so v cannot overflow. The limit is one above INT_MAX to let
        // INT_MIN through; a positive 2147483648 is turned into 0 by the last line.
        if (v > static_cast<long long>(INT_MAX) + 1) return 0;
    }
    v = negative ? -v : v;
    return v < INT_MIN || v > INT_MAX ? 0 : static_cast<int>(v);
}

engine::Routine ProfileButton::CountLikes() {
    userLikes = engine::Preferences::GetInt(utils::CommonStrings::LikesCountKey, 0);
    serverLikes = 0;
    auto* gm = core::GameManager::Instance.get();
    if (!gm) co_return;
    // A copy, so the loop does not depend on the manager's list staying unchanged across the
    // waits.
    const auto records = gm->publishedImagesData.files;
    const std::string userId = core::GameSessionData::UserId();
    for (const auto& record : records) {
        const std::string pictureId = record.GetPictureId();
        // Shared with the callbacks, which may run after this routine and its locals are gone.
        auto done = std::make_shared<bool>(false);
        auto* liker = community::ImageLiker::Initialize();
        engine::Ref<ProfileButton> self(this);
        liker->SetPictureId(pictureId)
            ->SetFileName(userId)
            ->OnSuccess([self, done](const std::string& reply) {
                if (auto* b = self.get()) b->serverLikes += LikesOf(reply);
                *done = true;
            })
            ->OnError([done, pictureId, userId](const std::string&) {
                engine::Log::Error("Likes not loaded. URL - " + pictureId + "/" + userId);
                *done = true;
            })
            ->GetRateInfo();
        // A liker gone without an answer (its scene unloaded) counts as a failure.
        engine::Ref<community::ImageLiker> alive(liker);
        auto answered = [done, alive] { return *done || !alive; };
        co_await engine::Wait::Until(answered);
    }
    // A failed request adds nothing, so a partial sum can fall short. With 12 stored, replies of 5
    // and 9 store 14, while 5 and 6 leave 12.
    if (serverLikes > userLikes)
        engine::Preferences::SetInt(utils::CommonStrings::LikesCountKey, serverLikes);
}

}  // namespace game::menu
