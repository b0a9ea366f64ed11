#pragma once
// Two small self-running effects. The explosion ("game/effects/explosion"):
// on its "Timer" it sends its particles children off at their first speed,
// plays "Anim"'s "explosion" and shakes its owner (the root of the scene it is
// placed in) for "shake_duration"; fast particles ease back to normal speed.
// The water drop ("game/effects/waterdrop"): "Anim" plays "drop" on "Timer",
// then the timer waits a random 0.1 to 3.6 s for the next drop.
#include <map>
#include <string>

#include "engine/canvas_item.hpp"
#include "engine/node_ref.hpp"
#include "engine/rng.hpp"

namespace rudoz {

class Explosion : public Node2D {
    RUDOZ_NODE(Explosion, Node2D)
public:
    static void bind_type(TypeBuilder<Explosion>& t);
    Explosion();
    static constexpr double SHAKE_AMOUNT = 5.0;
    static constexpr double SHAKE_SECONDS = 1.3;
    static constexpr double SLOW_DOWN = 0.95;

    void _on_Timer_timeout();
    void _on_shake_duration_timeout();
    bool shaking() const { return shaking_; }

protected:
    void ready() override;
    void process(double delta) override;

private:
    std::map<std::string, double> speeds_;  // particles child -> speed scale at creation
    bool shaking_ = false;
    double amount_ = 0;
    Rng rng_;
};

class WaterDrop : public Node2D {
    RUDOZ_NODE(WaterDrop, Node2D)
public:
    static void bind_type(TypeBuilder<WaterDrop>& t);
    WaterDrop();
    static constexpr double MIN_WAIT = 0.1, MAX_WAIT = 3.6;
    void _on_Timer_timeout();
    void _on_Anim_animation_finished(std::string name);

private:
    Rng rng_;
};

}  // namespace rudoz
