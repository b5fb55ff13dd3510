/*
 * Start reads the token from the push file or makes a new one and emits it; Changed rewrites the
 * whole file from the state the base holds.
 */
#include "engine/services/DesktopPushMessaging.h"

#include <random>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"

namespace engine {

DesktopPushMessaging::DesktopPushMessaging(const ServicesSettings& s) : file_(s.pushFile) {}

std::string DesktopPushMessaging::filePath() const { return Files::InData(file_); }

void DesktopPushMessaging::Start() {
    std::string token;
    if (auto text = Files::ReadText(filePath())) {
        // Parsing without exceptions turns malformed text into a value that is not an object, so a
        // damaged file leads to a new token just as an absent one does.
        auto doc = OrderedJson::parse(*text, nullptr, false);
        if (doc.is_object() && doc.value("token", OrderedJson()).is_string()) token = doc["token"].get<std::string>();
    }
    if (token.empty()) {
        std::random_device rd;
        static const char* hex = "0123456789abcdef";
        token = "desktop-";
        // 32 hex digits of 4 bits each make a 128-bit random part.
        for (int i = 0; i < 32; ++i) token += hex[rd() % 16];
    }
    EmitToken(token, 0.5);
}

void DesktopPushMessaging::Changed() {
    OrderedJson doc;
    doc["token"] = token();
    doc["permissionRequested"] = permissionRequests() > 0;
    doc["topics"] = subscriptions();
    Files::WriteText(filePath(), doc.dump(2) + "\n");
}

void DesktopPushMessaging::Note(const std::string& what) {
    Log::Info("[Push Service] " + what);
}

}  // namespace engine
