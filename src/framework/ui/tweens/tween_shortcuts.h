// Ready-made tweens. Each is returned running, so that the caller can add settings.
#pragma once

#include "engine/animation/tween.h"

#include <span>
#include <string>

class Image;
class ScrollView;
class Text;

namespace Brask {

class TransformHandler;

namespace TweenHelper {

/// A typewriter, at `speed` seconds a character. No tween without a label or a text.
Tween DoText(Text* label, const std::string& context, float speed);
Tween DoDelay(float duration);
/// Grows the image, holds it for two seconds, shrinks it away, and then calls back with `bWin`.
Tween DoSpriteScale(Image* image, Delegate<void(bool)> callback, bool bWin);
/// To `dstValue` and back.
Tween DoScale(Node& target, float dstValue, float duration, int loop);

} // namespace TweenHelper

namespace TweenExtend {

Tween DoScrollHorizontal(ScrollView& scrollView, float endValue, float duration);
Tween DoScrollVertical(ScrollView& scrollView, float endValue, float duration);
Tween DoCustomRotate(const std::shared_ptr<TransformHandler>& handler, float endValue, float duration);

} // namespace TweenExtend

namespace TweenAnimExtern {

/// Through each of the scales in turn, taking `duration` for each.
Tween PlayScaleAnimQuence(Node& target, float delay, float duration, std::span<const float> allScale);
Tween DoScale(Node& target, Vec3 targetScale, float duration);
/// A hundred breaths.
Tween DoScaleBreathe(Node& target, float scaleFactor, float duration);

} // namespace TweenAnimExtern

namespace BubbleAnim {

Tween PlayPopAction(Node& target, float duration);
/// Squeezes wide and tall `circle` times, with a swing that dies out.
Tween PlayBubbleAction(Node& target, float duration, int circle, int loop);
/// Springs a tenth larger and back.
Tween PlayBubbleAction2(Node& target, float duration, float delay, int loop);
Tween PlayBreathEffect(Node& target, float duration, int loop);
/// Lets only one tween of a name run on a node: the one before is completed or killed.
void playTweenToTarget(const Node& object, const Tween& tween, const std::string& name, bool complate);

} // namespace BubbleAnim
} // namespace Brask
