/*
 * Moves screen decorations in two ways: swings, flashes, page flips and spins are handed to
 * routines or tweens that then run by themselves, while clouds and sibling fading are worked out
 * anew in each frame. Random draws vary the stars and clouds so that neighbours do not move in
 * step. A new swing or star flash first ends what ran before, since both would write the same
 * angle or alpha.
 */
#include "framework/ui/tweens/decorations.h"

#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "framework/runtime/core/random_helper.h"

namespace Brask {
namespace {

float Draw(Vec2 span) {
    return RandomHelper::Range(span.x, span.y);
}

float DrawWhole(int min, int max) {
    return static_cast<float>(RandomHelper::Range(min, max));
}

} // namespace

void CircleRotateAnim::StartAction() {
    // The floors of 2 and 5 apply to random values only; they keep the decay positive, so that
    // Swing ends, and the amplitude large enough to see.
    const float decay = m_RandomDecalFactor ? std::max(m_DecalFactor + DrawWhole(-5, 5), 2.0f) : m_DecalFactor;
    const float amplitude =
        m_RandomDecalFactor ? std::max(m_MaxOffsetAngle + DrawWhole(-10, 10), 5.0f) : m_MaxOffsetAngle;
    StopAllRoutines();
    StartRoutine(Swing(amplitude, decay));
}

Routine CircleRotateAnim::Swing(float amplitude, float decay) {
    // Amplitude falls in a straight line: 45 degrees at a decay of 10 last 4.5 seconds, with 25
    // left after 2.
    for (float elapsed = 0; amplitude > elapsed * decay; elapsed += Time::deltaTime()) {
        m_Target->SetLocalRotation((amplitude - elapsed * decay) *
                                   std::sin(elapsed * m_RotateSpeed * kDegreesToRadians));
        co_await NextFrame();
    }
    OnFinish();
}

void StarAnim::WhenCreated() {
    if (m_Stars.empty()) m_Stars = GetComponentsInChildren<Image>();
    if (!m_IsAutoPlay) return;
    for (const Ref<Image>& star : m_Stars) {
        Tween::Sequence(star)
            .Append(Tween::Fade(*star, 0, Draw({1, 2})))
            .Append(Tween::Fade(*star, 1, Draw({0.5f, 2})))
            .SetDelay(Draw({1, 4}))
            .SetLoops(-1);
    }
}

void StarAnim::ShowOnce() {
    Flash(1, {0.2f, 0.5f}, {0.5f, 1});
}

Routine StarAnim::FlashForEver() {
    for (;;) {
        Flash(0.8f, {0.2f, 0.3f}, {0.5f, 0.6f});
        // Longer than the longest flash, 0.8 + 0.3 + 0.6 = 1.7 seconds, so the KillAll in the next
        // Flash cuts nothing short.
        co_await WaitSeconds(1.8f);
    }
}

void StarAnim::Flash(float delay, Vec2 rise, Vec2 fall) {
    for (const Ref<Image>& star : m_Stars) {
        // This also ends the endless twinkle from WhenCreated.
        Tween::KillAll(star);
        Tween::Sequence(star)
            .Append(Tween::Fade(*star, 1, Draw(rise)))
            .Append(Tween::Fade(*star, 0, Draw(fall)))
            .SetDelay(delay);
    }
}

void CloudAnim::WhenCreated() {
    m_OriPosition = node().localPosition();
    RandomPath();
}

void CloudAnim::RandomPath() {
    const bool goesLeft = RandomHelper::Range(0, 10) > 5;
    m_CurrentSpeed = std::trunc(Draw({30, m_SpeedX})) * (goesLeft ? -1.0f : 1.0f);
    // Counted from the first position, not the current one, so that the height does not creep up
    // from path to path.
    m_BaseY = m_OriPosition.y + DrawWhole(10, 100);
    m_R = Draw({15, m_Rect.height});
}

void CloudAnim::EachFrame() {
    const float x = node().localPosition().x + m_CurrentSpeed * Time::deltaTime();
    // The wave depends on x, not on time, so speed does not change its length: 2 * pi / 0.03,
    // about 209 units.
    node().SetLocalPosition({x, m_BaseY + std::sin(x * 0.03f) * m_R, node().localPosition().z});
    if (x >= m_Rect.min().x && x <= m_Rect.max().x) return;
    // The new path comes first because its direction picks the edge: a cloud that now goes left
    // enters at the right.
    RandomPath();
    node().SetLocalPosition({m_CurrentSpeed < 0 ? m_Rect.max().x : m_Rect.min().x, m_BaseY});
}

void FlipAnim::FlipPage(Ease easeType, float duration) {
    constexpr Vec3 kEdgeOn{0, 1, 1};
    m_FrontPage->SetLocalScale(Vec3::One());
    m_BackPage->SetLocalScale(kEdgeOn);
    Tween::Scale(*m_FrontPage, kEdgeOn, duration).SetEase(easeType);
    Tween::Scale(*m_BackPage, 1, duration).SetEase(easeType).SetDelay(duration);
    // The tweens already have their nodes, so the swap only makes the next call turn the pages
    // back.
    std::swap(m_FrontPage, m_BackPage);
}

void RotateForever::WhenEnabled() {
    Node& spun = m_object ? *m_object : node();
    // A full turn ends at the angle it began with, and the linear ease keeps the speed even where
    // one loop joins the next.
    m_Spin = Tween::Rotate(spun, spun.localRotation() + (clockwise ? -360.0f : 360.0f), m_Duration)
                 .SetEase(Ease::Linear)
                 .SetLoops(-1);
}

void AlphaGradient::EachFrame() {
    if (!m_Target) m_Target = GetComponent<Graphic>();
    const auto siblings = static_cast<float>(Require(node().parent()).childCount());
    // With a maximum of 0.2, four siblings get 0.2, 0.4, 0.6 and 0.8; ten use a step of 0.1, and
    // the first is raised from 0 to 0.2.
    const float step = std::min(m_MaxStep, 1 / siblings);
    m_Target->SetAlpha(std::clamp(1 - step * (siblings - static_cast<float>(node().siblingIndex())), 0.2f, 1.0f));
}

} // namespace Brask
