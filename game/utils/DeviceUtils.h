#pragma once
// Device class from the screen shape, r = width / height.
#include "game/utils/PhoneType.h"

namespace game::utils {

class DeviceUtils {
public:
    // Of the current screen (engine::Screen: the frame size the backend set).
    static PhoneType GetPhoneType();
    static PhoneType GetPhoneType(int width, int height);

    static bool IsTablet();
    static bool IsTablet(PhoneType& type);
    static bool IsTabletSlim();
    static bool IsTabletWide();

    static bool IsIpad() { return false; }
    static int GetIosVersion() { return 0; }
    static bool IsVibroDevice() { return true; }
};

}  // namespace game::utils
