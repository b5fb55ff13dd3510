/*
 * Sorts the screen into a phone or one of two tablet classes by its shape alone. The predicates
 * all go through the overload that takes a size, and nothing is cached, so a changed screen size
 * shows in the next call.
 */
#include "game/utils/DeviceUtils.h"

#include "engine/core/Screen.h"

namespace game::utils {

PhoneType DeviceUtils::GetPhoneType() {
    return GetPhoneType(engine::Screen::Width(), engine::Screen::Height());
}

PhoneType DeviceUtils::GetPhoneType(int width, int height) {
    // Avoids dividing by zero before a screen height is known.
    if (height <= 0) return PhoneType::Phone;
    // Float on purpose: the thresholds are float constants and r exactly 0.58f must stay a phone.
    float r = static_cast<float>(width) / static_cast<float>(height);
    // 720x1280 gives 0.5625, a phone; 1200x1920 gives 0.625, slim; 1536x2048 gives 0.75, wide.
    if (r > 0.58f && r < 0.65f) return PhoneType::TabletSlim;
    if (r >= 0.65f) return PhoneType::TabletWide;
    return PhoneType::Phone;
}

bool DeviceUtils::IsTablet() {
    return GetPhoneType() != PhoneType::Phone;
}

bool DeviceUtils::IsTablet(PhoneType& type) {
    type = GetPhoneType();
    return type != PhoneType::Phone;
}

bool DeviceUtils::IsTabletSlim() {
    return GetPhoneType() == PhoneType::TabletSlim;
}
bool DeviceUtils::IsTabletWide() {
    return GetPhoneType() == PhoneType::TabletWide;
}

}  // namespace game::utils
