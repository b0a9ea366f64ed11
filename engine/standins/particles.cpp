/*
 * Simulates and draws a particle emitter. Each step of engine_process moves and ages the live
 * particles, drops the expired ones, then adds new ones through spawn, either as a single burst or
 * as a steady stream. Positions are relative to the emitter, and draw fades each particle by its
 * age.
 */
#include "engine/standins/particles.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/canvas.hpp"

namespace rudoz {

void Particles::bind_type(TypeBuilder<Particles>& t) {
    t.property("emitting", &Particles::emitting, &Particles::set_emitting)
        .property("speed_scale", &Particles::speed_scale, &Particles::set_speed_scale)
        .property("lifetime", &Particles::lifetime, &Particles::set_lifetime)
        .property("amount", &Particles::amount, &Particles::set_amount)
        .property("one_shot", &Particles::one_shot, &Particles::set_one_shot)
        .property("texture", &Particles::texture, &Particles::set_texture)
        .property("direction", &Particles::direction, &Particles::set_direction)
        .property("spread", &Particles::spread, &Particles::set_spread)
        .property("initial_velocity", &Particles::initial_velocity, &Particles::set_initial_velocity)
        .property("gravity", &Particles::gravity, &Particles::set_gravity)
        .property("particle_scale", &Particles::particle_scale, &Particles::set_particle_scale)
        .property("color", &Particles::color, &Particles::set_color)
        .method("restart", &Particles::restart);
}

Particles::Particles() : rng_(Rng::entropy()) {}

void Particles::set_emitting(bool e) {
    // Only a change from off to on arms a new burst; setting true on an emitter that is already on
    // has no effect.
    if (e && !emitting_) burst_done_ = false;
    emitting_ = e;
}

void Particles::restart() {
    particles_.clear();
    spawn_debt_ = 0;
    burst_done_ = false;
    emitting_ = true;
}

void Particles::spawn() {
    // The default direction (0, -1) is -90 degrees, so a spread of 45 picks angles from -135 to
    // -45. A velocity of 120 gives speeds from 84 to 120.
    const double base = std::atan2(direction_.y, direction_.x);
    const double a = base + rng_.randf_range(-spread_, spread_) * M_PI / 180.0;
    const double speed = velocity_ * rng_.randf_range(0.7, 1.0);
    particles_.push_back(Particle{{0, 0}, {std::cos(a) * speed, std::sin(a) * speed}, 0});
}

void Particles::engine_process(double scaled_delta) {
    const double dt = scaled_delta * speed_scale_;
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity changes before position, so a particle moves with the speed it has at the end
        // of the step.
        p.velocity += gravity_ * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [this](const Particle& p) { return p.age >= lifetime_; });
    if (!emitting_) return;
    if (one_shot_) {
        if (!burst_done_) {
            for (int i = 0; i < amount_; ++i) spawn();
            burst_done_ = true;
        }
        // A one-shot emitter stays on until its last particle has expired, not merely until the
        // burst is sent.
        if (particles_.empty()) emitting_ = false;
        return;
    }
    // A steady stream: `amount` particles spread over one lifetime.
    spawn_debt_ += dt * amount_ / lifetime_;
    // The debt carries fractions between frames. With 16 particles, a lifetime of 1 and 60 frames
    // a second it grows by about 0.27 a frame, so the fourth frame spawns one and keeps about
    // 0.07.
    while (spawn_debt_ >= 1 && int(particles_.size()) < amount_) {
        spawn();
        spawn_debt_ -= 1;
    }
    // While the emitter is full the debt is capped, or the waiting time would come out as a clump
    // once room appears.
    if (int(particles_.size()) >= amount_) spawn_debt_ = std::min(spawn_debt_, 1.0);
}

void Particles::draw(Canvas& canvas) {
    for (const Particle& p : particles_) {
        Color c = color_;
        c.a *= std::clamp(1.0 - p.age / lifetime_, 0.0, 1.0);
        if (texture_) {
            const Vector2 size = texture_.size() * particle_scale_;
            canvas.draw_texture(texture_.texture(), Rect2{p.position - size * 0.5, size}, c);
        } else {
            const double s = 6 * particle_scale_;
            canvas.draw_rect(Rect2{p.position - Vector2{s / 2, s / 2}, {s, s}}, c);
        }
    }
}

}  // namespace rudoz
