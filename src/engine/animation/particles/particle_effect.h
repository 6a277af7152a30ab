#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

/// Bursts of one sprite, which start afresh whenever the node is shown. Lengths are design pixels, in the world and on
/// a canvas alike; on a canvas it also runs while time is stopped. A particle is a function of the time and its number:
/// nothing is stored, and the game's random numbers are left alone.
class ParticleEffect : public Renderer {
    COMPONENT(ParticleEffect, Renderer)

public:
    void Draw(DrawList& list, const Camera& camera) override;

    SpritePtr sprite;
    /// The particles take these in turn.
    std::vector<Color> colors{Color::White()};
    BlendMode blend = BlendMode::Normal;

    std::vector<float> times{0}; ///< When the bursts come, in seconds.
    float period = 0;            ///< Above 0, the bursts come again this often, for ever.
    int count = 1;               ///< Particles in a burst.
    float stagger = 0;           ///< Seconds from one particle of a burst to the next.
    float life = 0.5f;
    float fadeIn = 0, fadeOut = 0.4f; ///< As shares of the life.

    Vec2 at, area;                   ///< The centre and the radii of the ellipse that they start in.
    float direction = 0, spread = 0; ///< The middle and the width of the fan that they fly in, in degrees.
    float speed = 0, drag = 0;
    Vec2 gravity;

    Vec2 size{1, 1}; ///< The scale at birth and at death.
    Vec2 stretch{1, 1};
    float angle = 0, spin = 0;
    float scatter = 0;  ///< The width of a random turn, in degrees. With it, they also spin either way.
    bool align = false; ///< Points the sprite's right side the way it flies.
    float jitter = 0;   ///< The share of its life, speed and size that a particle may lack.

protected:
    void WhenEnabled() override;
    void WhenParentChanged() override;
    void EachFrame() override;

private:
    void DrawParticle(DrawList& list, const Affine& toScreen, int burst, int index, float age) const;

    double m_Time = 0;
    uint32_t m_Seed = 0;
    bool m_IsOnCanvas = false;

    FIELDS(sprite, colors, blend, times, period, count, stagger, life, fadeIn, fadeOut, at, area, direction, spread,
           speed, drag, gravity, size, stretch, angle, spin, scatter, align, jitter)
};

/// Destroys its node after some seconds of unscaled time: for effects that nobody keeps hold of.
class TimedRemoval : public Component {
    COMPONENT(TimedRemoval, Component)

public:
    float seconds = 1;

protected:
    void EachFrame() override;

    FIELDS(seconds)
};
