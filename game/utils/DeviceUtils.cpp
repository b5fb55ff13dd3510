#include "game/utils/DeviceUtils.h"

namespace game::utils {

namespace {
DeviceUtils::ScreenSizeSource& Source() {
    static DeviceUtils::ScreenSizeSource source;
    return source;
}
}  // namespace

void DeviceUtils::SetScreenSizeSource(ScreenSizeSource source) {
    Source() = std::move(source);
}

PhoneType DeviceUtils::GetPhoneType() {
    auto [w, h] = Source() ? Source()() : std::pair<int, int>{1080, 1920};
    return GetPhoneType(w, h);
}

PhoneType DeviceUtils::GetPhoneType(int width, int height) {
    if (height <= 0) return PhoneType::Phone;
    // Float on purpose: the thresholds are float constants and r exactly 0.58f must stay a phone.
    float r = static_cast<float>(width) / static_cast<float>(height);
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
