#pragma once
// A simple sprite emitter: `amount` particles alive at most, each living
// `lifetime` seconds, flying from the emitter along `direction` within `spread`
// degrees, pulled by `gravity`, fading out as they age. `emitting`, `speed_scale`
// and `lifetime` are properties, so tweens and animation tracks can drive them.
// A one-shot emitter sends one burst and stops emitting.
#include <string>
#include <vector>

#include "engine/canvas_item.hpp"
#include "engine/rng.hpp"
#include "engine/ui/texture_prop.hpp"

namespace rudoz {

class Particles : public Node2D {
    RUDOZ_NODE(Particles, Node2D)
public:
    static void bind_type(TypeBuilder<Particles>& t);
    Particles();

    bool emitting() const { return emitting_; }
    void set_emitting(bool e);
    double speed_scale() const { return speed_scale_; }
    void set_speed_scale(double s) { speed_scale_ = s < 0 ? 0 : s; }
    double lifetime() const { return lifetime_; }
    void set_lifetime(double s) { lifetime_ = s > 0.01 ? s : 0.01; }
    int amount() const { return amount_; }
    void set_amount(int n) { amount_ = n < 1 ? 1 : n > 2000 ? 2000 : n; }
    bool one_shot() const { return one_shot_; }
    void set_one_shot(bool o) { one_shot_ = o; }
    const std::string& texture() const { return texture_.path(); }
    void set_texture(const std::string& path) { texture_.set_path(path); }
    Vector2 direction() const { return direction_; }
    void set_direction(Vector2 d) { direction_ = d; }
    double spread() const { return spread_; }
    void set_spread(double degrees) { spread_ = degrees; }
    double initial_velocity() const { return velocity_; }
    void set_initial_velocity(double v) { velocity_ = v; }
    Vector2 gravity() const { return gravity_; }
    void set_gravity(Vector2 g) { gravity_ = g; }
    double particle_scale() const { return particle_scale_; }
    void set_particle_scale(double s) { particle_scale_ = s; }
    Color color() const { return color_; }
    void set_color(const Color& c) { color_ = c; }

    size_t alive_count() const { return particles_.size(); }
    void restart();

    void draw(Canvas& canvas) override;

protected:
    void engine_process(double scaled_delta) override;

private:
    struct Particle {
        Vector2 position, velocity;
        double age = 0;
    };
    void spawn();
    TextureSlot texture_;
    std::vector<Particle> particles_;
    Rng rng_;
    bool emitting_ = true;
    bool one_shot_ = false;
    bool burst_done_ = false;
    double speed_scale_ = 1;
    double lifetime_ = 1;
    int amount_ = 16;
    double spawn_debt_ = 0;
    Vector2 direction_{0, -1};
    double spread_ = 45;
    double velocity_ = 120;
    Vector2 gravity_{0, 98};
    double particle_scale_ = 1;
    Color color_;
};

}  // namespace rudoz
