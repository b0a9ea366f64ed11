#pragma once
// The wind trails spawner ("game/effects/wind_trails"): bursts of 4 to 6 trails
// of a random variant under "trails", at random places, starting 0.1 to 0.3 s
// after one another; a burst on creation and one every 3 to 4 s on "Timer".
#include <string>

#include "engine/canvas_item.hpp"
#include "engine/rng.hpp"

namespace rudoz {

class WindTrails : public Node2D {
    RUDOZ_NODE(WindTrails, Node2D)
public:
    static void bind_type(TypeBuilder<WindTrails>& t);
    WindTrails();
    static constexpr const char* VARIANT_PREFIX = "game/effects/wind/wind_trail_";

    void burst();
    void _on_Timer_timeout();

protected:
    void ready() override;

private:
    void restart_timer();
    Rng rng_;
};

}  // namespace rudoz
