/*
 * Turns progress into an eased value. Each curve shape is written once, in its slow-start form,
 * and ease_value mirrors that form to get the other eases. The parse functions map names to the
 * enums and return nullopt for names they do not know.
 */
#include "engine/easing.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rudoz {

namespace {
constexpr double PI = std::numbers::pi;

// A ball dropped on the end: three rebounds of falling height.
double bounce_out(double t) {
    // n is d squared, so the first arc reaches exactly 1 at t = 1/d. The constants added to the
    // later arcs make each start at 1 as well: the second gives 0.25 + 0.75 there.
    constexpr double n = 7.5625, d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return n * (t - 1.5 / d) * (t - 1.5 / d) + 0.75;
    if (t < 2.5 / d) return n * (t - 2.25 / d) * (t - 2.25 / d) + 0.9375;
    return n * (t - 2.625 / d) * (t - 2.625 / d) + 0.984375;
}

// Each curve as its "in" form: slow start, f(0) = 0, f(1) = 1.
double curve_in(Trans trans, double t) {
    switch (trans) {
        case Trans::Linear: return t;
        case Trans::Sine: return 1 - std::cos(t * PI / 2);
        case Trans::Quad: return t * t;
        case Trans::Cubic: return t * t * t;
        case Trans::Quart: return t * t * t * t;
        case Trans::Back: {
            constexpr double s = 1.70158;  // about 10% undershoot
            // Negative until t = s / (s + 1), about 0.63, then climbs to (s + 1) - s = 1 at the
            // end.
            return t * t * ((s + 1) * t - s);
        }
        case Trans::Elastic: {
            // Pins the start exactly, where the formula would give about -0.0005.
            if (t <= 0 || t >= 1) return t;
            return -std::pow(2, 10 * (t - 1)) * std::sin((t - 1.075) * (2 * PI) / 0.3);
        }
        case Trans::Spring: {
            // A damped spring settling on the target, mirrored into the "in" form.
            const double u = 1 - t;
            // At u = 1 the cosine is -1 and the numerator 1 + exp(-6), so the division makes the
            // spring end exactly on 1.
            const double out = (1 - std::exp(-6 * u) * std::cos(3 * PI * u)) / (1 + std::exp(-6.0));
            return 1 - out;
        }
        case Trans::Bounce: return 1 - bounce_out(1 - t);
    }
    return t;
}
}  // namespace

double ease_value(Trans trans, Ease ease, double t) {
    t = std::clamp(t, 0.0, 1.0);
    switch (ease) {
        case Ease::In: return curve_in(trans, t);
        case Ease::Out: return 1 - curve_in(trans, 1 - t);
        case Ease::InOut:
            // Each half runs the whole curve at half height, the second one mirrored. With Quad,
            // 0.25 gives 0.125 and 0.75 gives 0.875.
            return t < 0.5 ? curve_in(trans, 2 * t) / 2 : 1 - curve_in(trans, 2 - 2 * t) / 2;
    }
    return t;
}

std::optional<Trans> parse_trans(std::string_view name) {
    struct Pair { std::string_view n; Trans t; };
    static constexpr Pair NAMES[] = {{"linear", Trans::Linear}, {"sine", Trans::Sine},       {"quad", Trans::Quad},
                                     {"cubic", Trans::Cubic},   {"quart", Trans::Quart},     {"back", Trans::Back},
                                     {"elastic", Trans::Elastic}, {"spring", Trans::Spring}, {"bounce", Trans::Bounce}};
    for (const auto& p : NAMES)
        if (p.n == name) return p.t;
    return std::nullopt;
}

std::optional<Ease> parse_ease(std::string_view name) {
    if (name == "in") return Ease::In;
    if (name == "out") return Ease::Out;
    if (name == "in_out") return Ease::InOut;
    return std::nullopt;
}

}  // namespace rudoz
