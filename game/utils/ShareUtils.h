#pragma once
// Hands a file to the system share sheet, or posts it to the short-video app when that is
// installed (falling back to the share sheet). Every failure is a log line only.
#include <string>

namespace game::utils {

class ShareUtils {
public:
    static constexpr const char* TAG = "[Share] ";
    static constexpr const char* TikTokPackage = "com.zhiliaoapp.musically";

    // Subject: the product name; text: subject + "\n" + the sharing link. With a package, only
    // to that app, and nothing when it is not on the device.
    static void Share(const std::string& pathToFile, const std::string& androidPackageName);
    static void ShareToTikTok(const std::string& pathToFile);
    static bool IsTikTokInstalledAndroid();
    // The file name (without folders) contains ".mp4" / ".png".
    static bool IsFileMP4(const std::string& path);
    static bool IsFilePNG(const std::string& path);
};

}  // namespace game::utils
