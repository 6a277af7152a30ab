/*
 * Builds tweens out of a few primitives: sequences of scale steps, and value tweens that call a
 * setter as they run. Many of the scale effects read the node's scale at the moment of the call
 * and take it as the size to return to, so a call made in the middle of another scale effect takes
 * a passing size for the resting one. The functions keep no state, except for playTweenToTarget,
 * which remembers running tweens by node and name.
 */
#include "framework/ui/tweens/tween_shortcuts.h"

#include "base/format.h"
#include "base/text.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widgets.h"
#include "framework/runtime/scene/helper_scene.h"

#include <map>

namespace Brask {
namespace {

// The wait is a step inside the sequence, so a caller that loops the sequence repeats the wait in
// each round.
Tween SequenceAfter(float delay) {
    return delay > 0 ? Tween::Sequence().AppendInterval(delay) : Tween::Sequence();
}

Tween ScrollAlong(float Vec2::*axis, ScrollView& view, float endValue, float duration) {
    const auto set = [&view, axis](float value) {
        // The position is read afresh at each step and only one axis is replaced, so a horizontal
        // and a vertical scroll can run on the same view together.
        Vec2 position = view.normalizedPosition();
        position.*axis = value;
        view.SetNormalizedPosition(position);
    };
    return Tween::To(
        &view, [&view, axis] { return view.normalizedPosition().*axis; }, set, endValue, duration);
}

} // namespace

Tween TweenHelper::DoText(Text* label, const std::string& context, float speed) {
    if (!label || context.empty()) return {};
    label->SetText("");
    const int length = CharacterCount(context);
    // The lambda keeps its own copy of the text, because the caller's string may be gone before
    // the last character shows. Twenty characters at a speed of 0.05 take 1 second.
    return Tween::Value(label, 0, length, static_cast<float>(length) * speed,
                        [label, context](int count) { label->SetText(Substring(context, 0, count)); });
}

Tween TweenHelper::DoDelay(float duration) {
    return Tween::Wait(nullptr, duration);
}

Tween TweenHelper::DoSpriteScale(Image* image, Delegate<void(bool)> callback, bool bWin) {
    // Without an image the callback is never called. Otherwise it comes after 0.8 + 2 + 0.8 = 3.6
    // seconds.
    if (!image) return {};
    return Tween::Sequence()
        .Append(Tween::Scale(image->node(), 1, 0.8f))
        .Append(Tween::Scale(image->node(), 0, 0.8f).SetDelay(2))
        .AppendCallback([callback = std::move(callback), bWin] { callback(bWin); });
}

// The way back aims at the scale read here, while the sequence is being built, and each way takes
// half of the duration.
Tween TweenHelper::DoScale(Node& target, float dstValue, float duration, int loop) {
    return Tween::Sequence()
        .Append(Tween::Scale(target, dstValue, duration / 2).SetEase(Ease::InSine))
        .Append(Tween::Scale(target, target.localScale(), duration / 2).SetEase(Ease::OutSine))
        .SetLoops(loop);
}

Tween TweenExtend::DoScrollHorizontal(ScrollView& scrollView, float endValue, float duration) {
    return ScrollAlong(&Vec2::x, scrollView, endValue, duration);
}

Tween TweenExtend::DoScrollVertical(ScrollView& scrollView, float endValue, float duration) {
    return ScrollAlong(&Vec2::y, scrollView, endValue, duration);
}

Tween TweenExtend::DoCustomRotate(const std::shared_ptr<TransformHandler>& handler, float endValue, float duration) {
    // Both lambdas share ownership of the handler, so it lives at least as long as they do. It
    // must not be null.
    const auto set = [handler](float degrees) { handler->SetDegreeValue(degrees); };
    return Tween::To(
        nullptr, [handler] { return handler->degreeValue(); }, set, endValue, duration);
}

// Three scales of 0.2 seconds after a delay of 0.5 take 1.1 seconds in all; an empty span leaves
// only the delay.
Tween TweenAnimExtern::PlayScaleAnimQuence(Node& target, float delay, float duration, std::span<const float> allScale) {
    const Tween sequence = SequenceAfter(delay);
    for (const float scale : allScale) sequence.Append(Tween::Scale(target, scale, duration).SetEase(Ease::Linear));
    return sequence;
}

Tween TweenAnimExtern::DoScale(Node& target, Vec3 targetScale, float duration) {
    return Tween::Scale(target, targetScale, duration);
}

// The scales are absolute, not relative to the node's own: a factor of 0.1 swings between 1.1 and
// 0.9. One loop takes twice the duration.
Tween TweenAnimExtern::DoScaleBreathe(Node& target, float scaleFactor, float duration) {
    return Tween::Sequence()
        .Append(Tween::Scale(target, 1 + scaleFactor, duration))
        .Append(Tween::Scale(target, 1 - scaleFactor, duration))
        .SetLoops(100);
}

Tween BubbleAnim::PlayPopAction(Node& target, float duration) {
    const Vec3 rest = target.localScale();
    return Tween::Sequence()
        .Append(Tween::Scale(target, rest * 1.2f, duration * 0.6f))
        .Append(Tween::Scale(target, rest, duration * 0.4f));
}

Tween BubbleAnim::PlayBubbleAction(Node& target, float duration, int circle, int loop) {
    const auto squeeze = [&target, circle, rest = target.localScale()](float schedule) {
        // Each unit of `circle` is half a wave. With 2, the node is about 0.075 wider and flatter
        // at a quarter of the time, and about 0.025 narrower and taller at three quarters. The
        // swing is 0 at both ends, so loops join without a jump.
        const float swing = std::sin(schedule * static_cast<float>(circle) * kPi) * 0.1f * (1 - schedule);
        target.SetLocalScale(rest + Vec3(swing, -swing));
    };
    return Tween::Value(&target, 0.0f, 1.0f, duration, squeeze).SetLoops(loop);
}

Tween BubbleAnim::PlayBubbleAction2(Node& target, float duration, float delay, int loop) {
    const auto springTo = [&](Vec3 scale) {
        return Tween::Scale(target, scale, duration).SetEase(Ease::OutElastic, 0.1f, 0.3f);
    };
    // Both target scales are worked out now, before the spring starts, so the second is the
    // resting size. One loop takes the delay plus twice the duration.
    return SequenceAfter(delay)
        .Append(springTo(target.localScale() * 1.1f))
        .Append(springTo(target.localScale()))
        .SetLoops(loop);
}

Tween BubbleAnim::PlayBreathEffect(Node& target, float duration, int loop) {
    const Vec3 rest = target.localScale();
    // Starting small at once makes the first loop begin where each loop ends, so no jump shows
    // between them. A loop takes 2.2 times the duration.
    target.SetLocalScale(rest * 0.9f);
    return Tween::Sequence()
        .Append(Tween::Scale(target, rest * 1.1f, duration).SetEase(Ease::InOutSine))
        .AppendInterval(duration * 0.2f)
        .Append(Tween::Scale(target, rest * 0.9f, duration).SetEase(Ease::InOutSine))
        .SetLoops(loop);
}

void BubbleAnim::playTweenToTarget(const Node& object, const Tween& tween, const std::string& name, bool complate) {
    static std::map<std::string, Tween> s_AllTweenMap;
    // Finished tweens are dropped here, at each call, so the map does not grow with every node
    // that was ever animated.
    std::erase_if(s_AllTweenMap, [](const auto& entry) { return !entry.second.IsActive(); });
    // The new tween is in the map before the old one is killed, so code that runs on the old one's
    // completion already finds the new entry.
    std::exchange(s_AllTweenMap[Format("{0}-{1}", object.instanceId(), name)], tween).Kill(complate);
}

} // namespace Brask
