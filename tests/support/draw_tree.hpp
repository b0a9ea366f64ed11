#pragma once
// Exact odds of a rule that draws whole numbers: every path through its draws
// is walked once, each weighted by the product of 1/(range size) of its draws,
// so a test states probabilities as fractions instead of sampling them.
#include <cstdint>
#include <functional>
#include <map>
#include <numeric>
#include <vector>

#include "model/begging.hpp"

namespace rudoz::test {

struct Fraction {
    int64_t num = 0, den = 1;
    Fraction() = default;
    Fraction(int64_t n, int64_t d) : num(n), den(d) { reduce(); }
    void reduce() {
        const int64_t g = std::gcd(num, den);
        if (g > 1) num /= g, den /= g;
    }
    Fraction operator+(const Fraction& o) const {
        const int64_t l = std::lcm(den, o.den);
        return {num * (l / den) + o.num * (l / o.den), l};
    }
    Fraction operator*(const Fraction& o) const { return {num * o.num, den * o.den}; }
    bool operator==(const Fraction& o) const { return num == o.num && den == o.den; }
};

inline std::ostream& operator<<(std::ostream& os, const Fraction& f) { return os << f.num << "/" << f.den; }

// Draws that follow a fixed path of choices (one per draw, as offsets from the
// range's low end), recording the size of each range met.
// Draws past `depth` answer the low end and are not branched on.
class PathDraws : public begging::Draws {
public:
    PathDraws(std::vector<int64_t> path, size_t depth) : path_(std::move(path)), depth_(depth) {}
    int64_t range(int64_t from, int64_t to) override {
        const int64_t lo = std::min(from, to), hi = std::max(from, to);
        if (sizes.size() >= depth_) return lo;
        sizes.push_back(hi - lo + 1);
        const size_t i = sizes.size() - 1;
        return lo + (i < path_.size() ? path_[i] : 0);
    }
    std::vector<int64_t> sizes;

private:
    std::vector<int64_t> path_;
    size_t depth_;
};

// Draws that answer a fixed list of values in order (then the range's low end).
class ScriptedDraws : public begging::Draws {
public:
    explicit ScriptedDraws(std::vector<int64_t> values) : values_(std::move(values)) {}
    int64_t range(int64_t from, int64_t to) override {
        const int64_t lo = std::min(from, to);
        return next_ < values_.size() ? values_[next_++] : lo;
    }
    size_t used() const { return next_; }

private:
    std::vector<int64_t> values_;
    size_t next_ = 0;
};

// Runs `rule` over every path of its draws and sums each outcome's odds. The
// rule must draw the same ranges for the same earlier choices. Only the first
// `depth` draws are branched on: the outcome must not depend on later ones.
template <class Outcome>
std::map<Outcome, Fraction> enumerate_odds(const std::function<Outcome(begging::Draws&)>& rule,
                                           size_t depth = 8) {
    std::map<Outcome, Fraction> odds;
    std::vector<int64_t> path;
    for (;;) {
        PathDraws draws(path, depth);
        const Outcome out = rule(draws);
        Fraction weight(1, 1);
        for (int64_t s : draws.sizes) weight = weight * Fraction(1, s);
        odds[out] = odds[out] + weight;
        // The next path: extend to the draws met, then step the last choice like an odometer.
        path.resize(draws.sizes.size(), 0);
        while (!path.empty() && path.back() + 1 >= draws.sizes[path.size() - 1]) path.pop_back();
        if (path.empty()) break;
        ++path.back();
    }
    return odds;
}

}  // namespace rudoz::test
