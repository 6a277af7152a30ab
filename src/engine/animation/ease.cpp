/*
 * Turns a share of time into a share of progress. EaseIn holds one shape for each family, and
 * EaseCurve::At picks the family and mirrors that shape for the Out and InOut members.
 */
#include "engine/animation/ease.h"

#include "base/geometry.h"

namespace {

float BounceOut(float t) {
    const auto arc = [t](float centre, float floor) {
        return 7.5625f * (t - centre / 2.75f) * (t - centre / 2.75f) + floor;
    };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

float ElasticIn(float t, float amplitude, float period) {
    amplitude = std::max(amplitude, 1.0f);
    if (period <= 0) period = 0.3f;
    // The shift brings the curve to 1 at the end, whatever the amplitude. The floor of 1 on the
    // amplitude keeps the argument of asin in its domain.
    const float phase = period / (2 * kPi) * std::asin(1 / amplitude);
    return -amplitude * std::exp2(10 * (t - 1)) * std::sin((t - 1 - phase) * 2 * kPi / period);
}

/// The In member of a family; the other two are its mirror images.
float EaseIn(Ease family, float t, const EaseCurve& curve) {
    switch (family) {
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::InQuad: return t * t;
    case Ease::InCubic: return t * t * t;
    case Ease::InQuart: return t * t * t * t;
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::InExpo: return std::exp2(10 * (t - 1));
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::InElastic: return ElasticIn(t, curve.amplitude, curve.period);
    case Ease::InBack: return t * t * ((curve.amplitude + 1) * t - curve.amplitude);
    case Ease::InBounce: return 1 - BounceOut(1 - t);
    default: return t;
    }
}

} // namespace

float EaseCurve::At(float t) const {
    if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);
    // Linear is 0 and the families follow in threes: OutQuad is 5, so its member is 1 and its
    // family InQuad, 4. At 0.25 it gives 1 - 0.75 * 0.75 = 0.4375.
    const int member = (static_cast<int>(ease) - 1) % 3;
    const auto in = [&](float x) { return EaseIn(static_cast<Ease>(static_cast<int>(ease) - member), x, *this); };
    if (member == 0) return in(t);
    if (member == 1) return 1 - in(1 - t);
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}
