/*
 * Draws particle bursts straight from a clock and a seed. Enabling resets both, each frame
 * advances the clock, and Draw works out which rounds of each burst can still be seen and hands
 * their particles to DrawParticle. That derives a particle's whole look from its number and age.
 * TimedRemoval is separate and only counts down to destroying its node.
 */
#include "engine/animation/particles/particle_effect.h"

#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace {

/// Numbers from 0 to 1 that depend on the seed alone.
class Dice {
public:
    explicit Dice(uint32_t seed) : m_State(seed) {}

    float Roll() {
        uint32_t bits = m_State += 0x9e3779b9;
        bits = (bits ^ bits >> 16) * 0x85ebca6b;
        bits = (bits ^ bits >> 13) * 0xc2b2ae35;
        // Only 24 bits are kept, which a float holds exactly, so the result stays below 1.
        return float((bits ^ bits >> 16) >> 8) / (1 << 24);
    }

private:
    uint32_t m_State;
};

Vec2 Heading(float degrees) {
    return {std::cos(degrees * kDegreesToRadians), std::sin(degrees * kDegreesToRadians)};
}

} // namespace

void ParticleEffect::WhenEnabled() {
    m_Time = 0;
    m_Seed = uint32_t(node().instanceId()) * 7919 + uint32_t(Time::frameCount()) * 104729;
    WhenParentChanged();
}

void ParticleEffect::WhenParentChanged() {
    m_IsOnCanvas = false;
    for (const Node* above = node().parent(); above && !m_IsOnCanvas; above = above->parent()) {
        m_IsOnCanvas = std::ranges::any_of(above->GetComponents<Renderer>(), [](auto& r) { return r->DrawsSubtree(); });
    }
}

void ParticleEffect::EachFrame() {
    m_Time += m_IsOnCanvas ? Time::unscaledDeltaTime() : Time::deltaTime();
}

void ParticleEffect::Draw(DrawList& list, const Camera&) {
    if (!sprite || colors.empty()) return;
    const float unit = m_IsOnCanvas ? 1 : 1 / PIXELS_PER_UNIT;
    const Affine toScreen = list.transform * Affine::From({}, 0, {unit, unit});
    const BlendMode blendBefore = std::exchange(list.blend, blend);

    const float burstLength = life + stagger * float(count - 1);
    for (size_t i = 0; i < times.size(); ++i) {
        const double since = m_Time - times[i];
        // Skips rounds whose last particle is gone. With a period of 0.5, a burst length of 0.9
        // and 2 seconds since the first, rounds 3 and 4 are drawn, at ages 0.5 and 0; round 2
        // would be 1 second old.
        const int firstRound = period > 0 ? std::max(0, int(std::ceil((since - burstLength) / period))) : 0;
        const int lastRound = period > 0 ? int(since / period) : 0;
        for (int round = firstRound; round <= lastRound; ++round) {
            const float age = float(since - double(round) * period);
            // Counts on through the rounds, so a repeated burst rolls new numbers instead of
            // looking the same again.
            const int burst = round * int(times.size()) + int(i);
            for (int index = 0; index < count; ++index) {
                DrawParticle(list, toScreen, burst, index, age - stagger * float(index));
            }
        }
    }
    list.blend = blendBefore;
}

void ParticleEffect::DrawParticle(DrawList& list, const Affine& toScreen, int burst, int index, float age) const {
    if (age < 0 || age >= life) return;
    const uint32_t number = uint32_t(burst) * uint32_t(count) + uint32_t(index);
    // The rolls below are told apart only by their order: one added or removed in the middle
    // changes all that follow it.
    Dice dice(m_Seed + number * 15485863);
    const auto vary = [&] { return 1 - jitter * dice.Roll(); };
    // Jitter can only shorten a life, so the check against the full life above drops no particle
    // too early.
    const float progress = age / (life * vary());
    if (progress >= 1) return;

    // The fan is shared out evenly, so that a few particles still make a round burst.
    const float heading = direction + spread * ((float(index) + 1.5f - vary()) / float(count) - 0.5f);
    const Vec2 launch = Heading(heading) * (speed * vary());
    const Vec2 side = Heading(dice.Roll() * 360);
    // The square root spreads the starts evenly over the ellipse; a plain roll would crowd them at
    // its centre.
    const Vec2 start = at + area * side * std::sqrt(dice.Roll());
    // The distance flown at a speed that decays by drag. Without drag the formula would divide by
    // zero, and the flight is simply the age.
    const float flight = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
    const Vec2 position = start + launch * flight + gravity * (age * age / 2);

    const float turn = scatter * (dice.Roll() - 0.5f);
    float degrees = angle + turn + (turn < 0 ? -spin : spin) * age;
    if (align) {
        const Vec2 velocity = launch * std::exp(-drag * age) + gravity * age;
        degrees += std::atan2(velocity.y, velocity.x) / kDegreesToRadians;
    }
    const float scale = Lerp(size.x, size.y, progress * (2 - progress)) * vary();

    Color color = colors[number % colors.size()];
    // A fade of 0 is never divided by, since progress is at least 0 here and below 1.
    if (progress < fadeIn) color.a *= progress / fadeIn;
    if (1 - progress < fadeOut) color.a *= (1 - progress) / fadeOut;

    list.transform = toScreen * Affine::From(position, 0, stretch) * Affine::From({}, degrees, {scale, scale});
    list.AddSprite(*sprite, sprite->bounds(), color);
}

void TimedRemoval::EachFrame() {
    seconds -= Time::unscaledDeltaTime();
    if (seconds <= 0) node().Destroy();
}
