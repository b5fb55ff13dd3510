#pragma once
// Device class from the screen shape, r = width / height.
#include <functional>
#include <utility>

#include "game/utils/PhoneType.h"

namespace game::utils {

class DeviceUtils {
public:
    // Of the current screen.
    static PhoneType GetPhoneType();
    static PhoneType GetPhoneType(int width, int height);

    static bool IsTablet();
    static bool IsTablet(PhoneType& type);
    static bool IsTabletSlim();
    static bool IsTabletWide();

    static bool IsIpad() { return false; }
    static int GetIosVersion() { return 0; }
    static bool IsVibroDevice() { return true; }

    // Where the current screen size (width, height in pixels) comes from; the app wires it to its
    // window. Unset, a 1080 x 1920 portrait phone is assumed.
    using ScreenSizeSource = std::function<std::pair<int, int>()>;
    static void SetScreenSizeSource(ScreenSizeSource source);
};

}  // namespace game::utils
