#pragma once
// Bounds for anything that counts whole steps of time from data (timer cycles,
// animation loops, sprite frames): a step is never shorter than MIN_STEP, and
// one frame runs at most MAX_CATCH_UP of them. A longer frame drops the rest
// rather than stalling the game to catch up.
namespace rudoz {

inline constexpr double MIN_STEP = 0.001;
inline constexpr int MAX_CATCH_UP = 60;

}  // namespace rudoz
