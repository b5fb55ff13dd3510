/*
 * Creates and stores the player id and resets the state shared by the scenes. The id lives in the
 * preferences, so Reset does not change it.
 */
#include "game/core/GameSessionData.h"

#include <array>
#include <cstdint>
#include <random>

#include "engine/platform/Preferences.h"
#include "game/common/GlobalEvents.h"
#include "game/utils/CommonStrings.h"

namespace game::core {

namespace {

// Random (version 4) GUID in its lowercase, hyphenated 36-character form.
std::string NewGuid() {
    std::random_device rd;
    std::array<uint8_t, 16> b{};
    // Each 32-bit draw fills four bytes, lowest byte first, so four draws make the 16 bytes.
    for (size_t i = 0; i < b.size(); i += 4) {
        uint32_t v = rd();
        for (size_t k = 0; k < 4; ++k) b[i + k] = static_cast<uint8_t>(v >> (8 * k));
    }
    // The upper half of byte 6 becomes the version digit 4, so AB turns into 4B. The top two bits
    // of byte 8 become binary 10, so FF turns into BF.
    b[6] = static_cast<uint8_t>((b[6] & 0x0F) | 0x40);
    b[8] = static_cast<uint8_t>((b[8] & 0x3F) | 0x80);
    static const char* hex = "0123456789abcdef";
    std::string s;
    s.reserve(36);
    for (size_t i = 0; i < b.size(); ++i) {
        // Hyphens before these bytes give groups of 8, 4, 4, 4 and 12 digits: 32 digits and 4
        // hyphens fill the reserved 36.
        if (i == 4 || i == 6 || i == 8 || i == 10) s += '-';
        s += hex[b[i] >> 4];
        s += hex[b[i] & 0x0F];
    }
    return s;
}

}  // namespace

std::string GameSessionData::UserId() {
    using engine::Preferences;
    using utils::CommonStrings;
    if (Preferences::HasKey(CommonStrings::UserID)) return Preferences::GetString(CommonStrings::UserID, "");
    std::string id = NewGuid();
    Preferences::SetString(CommonStrings::UserID, id);
    return id;
}

// A new static field needs its line here too, or its value leaks from one test into the next.
void GameSessionData::Reset() {
    CollectionId = 0;
    CollectionName.clear();
    Item.reset();
    DefaultColoringMode = model::ColoringMode::Free;
    wasMenuLoaded = false;
    wasContentCatalogUpdated = false;
    wasConsentCompleted = false;
    wasRequestNotifCompleted = false;
    wasDataDeserialised = false;
    wasFirebaseInited = false;
    imgWasPublished = false;
    isFirstSaveFileOnDevice = true;
    overrideHost.clear();
    needOverrideHost = false;
    directScene.clear();
    isTutorialActive = false;
    activeDialog.reset();
    common::GlobalEvents::Reset();
}

}  // namespace game::core
