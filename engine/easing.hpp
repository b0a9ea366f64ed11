#pragma once
// Easing curves for tweens and animation tracks: a transition (the curve's shape)
// and an ease (which end it applies to). `ease_value(t)` maps 0..1 progress to
// 0..1 (back, elastic and spring overshoot on the way; bounce hits its end and
// rebounds, never past it).
#include <optional>
#include <string_view>

namespace rudoz {

enum class Trans { Linear, Sine, Quad, Cubic, Quart, Back, Elastic, Spring, Bounce };
enum class Ease { In, Out, InOut };

double ease_value(Trans trans, Ease ease, double t);

// Scene-file names: "linear", "sine", "quad", "cubic", "quart", "back", "elastic",
// "spring", "bounce"; "in", "out", "in_out".
std::optional<Trans> parse_trans(std::string_view name);
std::optional<Ease> parse_ease(std::string_view name);

}  // namespace rudoz
