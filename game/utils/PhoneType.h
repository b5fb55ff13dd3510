/*
 * Names the screen classes that DeviceUtils derives from width over height.
 */
#pragma once

namespace game::utils {

enum class PhoneType { Phone = 0, TabletSlim = 1, TabletWide = 2 };

}  // namespace game::utils
