#pragma once

namespace engine {

// Restart jumps back to the start; Yoyo plays every other loop backwards; Incremental carries on
// from where the last loop ended (value tweens only; sequences restart).
enum class LoopType { Restart, Yoyo, Incremental };

}  // namespace engine
