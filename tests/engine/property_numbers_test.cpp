// Tweens and animation tracks write number, vector and colour properties as
// plain numbers. Each property here has a twin taking Variants only (hand-written
// accessors have no numbers): both must end up with the same value, to the last bit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/node_property.hpp"
#include "engine/scene_tree.hpp"
#include "engine/tween.hpp"

using namespace rudoz;

namespace {
// Holds two copies of a number, a vector and a colour. The copies ending in 1 are bound through
// getter and setter member functions, the copies ending in 2 through lambdas that pass Variants,
// so the same animation can be run down both paths on one node.
class Twins : public Node {
    RUDOZ_NODE(Twins, Node)
public:
    static void bind_type(TypeBuilder<Twins>& t) {
        t.property("f", &Twins::f, &Twins::set_f)
            .property("v", &Twins::v, &Twins::set_v)
            .property("c", &Twins::c, &Twins::set_c)
            .property(
                "f_plain", PropType::Float, [](const Twins& n) { return Variant(n.f2); },
                [](Twins& n, const Variant& x) { return detail::value_from_variant(x, n.f2); })
            .property(
                "v_plain", PropType::Vector2, [](const Twins& n) { return to_variant(n.v2); },
                [](Twins& n, const Variant& x) { return from_variant(x, n.v2); })
            .property(
                "c_plain", PropType::Color, [](const Twins& n) { return to_variant(n.c2); },
                [](Twins& n, const Variant& x) { return from_variant(x, n.c2); });
    }
    double f() const { return f1; }
    void set_f(double x) { f1 = x; }
    Vector2 v() const { return v1; }
    void set_v(Vector2 x) { v1 = x; }
    const Color& c() const { return c1; }
    void set_c(const Color& x) { c1 = x; }
    // Both copies must start equal: a write that is rejected leaves the old value in place, and
    // the comparison then rests on these defaults.
    double f1 = 0.25, f2 = 0.25;
    Vector2 v1{1, 2}, v2{1, 2};
    Color c1{0.5, 0.25, 1, 0.75}, c2{0.5, 0.25, 1, 0.75};
    // Compares exactly, with no tolerance, so a difference in rounding between the two paths
    // fails. The label says at which moment they parted.
    void expect_alike(const std::string& where) const {
        EXPECT_EQ(f1, f2) << where;
        EXPECT_EQ(v1, v2) << where;
        EXPECT_EQ(c1, c2) << where;
    }
};

struct Blend {
    const char* property;  // and property + "_plain", before any ':'
    std::vector<AnimationTrack::Key> keys;
    Trans trans = Trans::Linear;
    Ease ease = Ease::InOut;
    bool discrete = false;
};

// Puts the suffix on the property name and keeps any component after it: "f" becomes "f_plain",
// and "v:y" splits at index 1 into "v_plain:y".
std::string plain(const std::string& property) {
    const size_t colon = property.find(':');
    return colon == std::string::npos ? property + "_plain" : property.substr(0, colon) + "_plain" + property.substr(colon);
}

const std::vector<Blend>& blends() {
    // Built once, on the first call, and shared by both tests. The rows cover whole values, single
    // components, a track that starts after time 0, a discrete track and keys of the wrong type.
    static const std::vector<Blend> all = {
        {"v", {{0, to_variant(Vector2{-3.25, 10})}, {0.3, to_variant(Vector2{7, 0.1})}}, Trans::Back, Ease::Out},
        {"f", {{0, 0.3}, {0.1, 2}, {0.3, -1.5}}, Trans::Elastic, Ease::Out},
        {"c", {{0, "#ff000080"}, {0.2, to_variant(Color{0.1, 0.7, 0.3, 1})}, {0.3, "white"}}, Trans::Sine, Ease::In},
        {"c:a", {{0, 1}, {0.3, 0.05}}, Trans::Quad, Ease::InOut},
        {"v:y", {{0.05, -4}, {0.25, 12.5}}, Trans::Cubic, Ease::In},
        {"c:g", {{0, 0.2}, {0.3, 0.9}}, Trans::Linear, Ease::InOut, true},
        // Values that are not of the property's type are written the way the general path writes them.
        {"v", {{0, to_variant(Vector2{1, 1})}, {0.1, "nope"}, {0.2, to_variant(Vector2{5, -5})}, {0.3, Variant(3)}}},
        {"c", {{0, Variant::array({0.1, 0.2, 0.3})}, {0.15, Variant()}, {0.3, "#00ff00"}}},
        {"f", {{0, "x"}, {0.3, 1}}},
    };
    return all;
}
}  // namespace

TEST(PropertyNumbers, AnimationTracksWriteWhatTheVariantPathWrites) {
    for (const Blend& b : blends()) {
        SCOPED_TRACE(b.property);
        // A fresh node for each row, so values left by one blend cannot hide or cause a mismatch
        // in the next.
        Twins n;
        AnimationTrack typed, general;
        typed.property = b.property;
        general.property = plain(b.property);
        for (AnimationTrack* t : {&typed, &general}) {
            t->keys = b.keys;
            t->trans = b.trans;
            t->ease = b.ease;
            t->discrete = b.discrete;
        }
        // Runs from before the first key to past the last one at 0.3, so the values held outside
        // the keys are compared too. The repeated addition gathers rounding error and may miss a
        // key's exact time, hence the second loop.
        for (double at = -0.05; at < 0.4; at += 0.0125) {
            apply_track_value(n, typed, at);
            apply_track_value(n, general, at);
            n.expect_alike("at " + std::to_string(at));
        }
        for (const auto& k : b.keys) {  // exactly on each key
            apply_track_value(n, typed, k.time);
            apply_track_value(n, general, k.time);
            n.expect_alike("on the key at " + std::to_string(k.time));
        }
    }
}

TEST(PropertyNumbers, TweensWriteWhatTheVariantPathWrites) {
    for (const Blend& b : blends()) {
        // Four rows pass: "v" with Back, "c:a", "c:g" and the "f" that starts from "x". The "v:y"
        // row has two keys but starts at 0.05.
        if (b.keys.size() != 2 || b.keys[0].time != 0) continue;  // a tween goes from one value to one
        SCOPED_TRACE(b.property);
        SceneTree tree;
        LogCapture logs;  // a value of the wrong type is logged when its tweener starts
        auto* n = tree.root()->add_child(std::make_unique<Twins>());
        auto tw = n->create_tween();
        // Both tweeners have to advance in the same frames. One after the other, the twins would
        // differ while the first was running.
        tw->set_parallel();
        for (const std::string& p : {std::string(b.property), plain(b.property)})
            tw->tween_property(n, p, b.keys[1].value, b.keys[1].time).from(b.keys[0].value).trans(b.trans).ease(b.ease);
        // The 24 frames must outlast the 0.3 duration, since the tween has to be finished after
        // the loop.
        for (int f = 0; f < 24; ++f) {
            tree.step_frames(1);
            n->expect_alike("frame " + std::to_string(f));
        }
        EXPECT_FALSE(tw->is_running());
    }
}

TEST(PropertyNumbers, OnlyPropertiesOfNumbersFromAGetterAndASetterHaveThem) {
    Twins n;
    for (const char* p : {"f", "v", "c"}) {
        PropertyPath path;
        std::string error;
        // An assertion that stops the test, because path.info is dereferenced right after.
        ASSERT_TRUE(resolve_property(n, p, path, error));
        EXPECT_TRUE(path.info->get_numbers && path.info->set_numbers) << p;
        ASSERT_TRUE(resolve_property(n, plain(p), path, error));
        // Neither function may be present: a lambda taking a Variant gives the builder no plain
        // numbers to pass. Without this check both twins could take the same path and the
        // comparisons above would prove nothing.
        EXPECT_FALSE(path.info->get_numbers || path.info->set_numbers) << p;
    }
}
