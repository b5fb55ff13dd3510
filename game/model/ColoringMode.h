#pragma once

namespace game::model {

// Stored as its number in the progress files.
enum class ColoringMode { None = 0, ByNumbers = 1, Free = 2 };

}  // namespace game::model
