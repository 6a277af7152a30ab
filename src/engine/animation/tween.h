#pragma once

#include "base/delegate.h"
#include "base/geometry.h"
#include "engine/animation/ease.h"

#include <memory>

class Node;
struct TweenState;

NAMED_ENUM(LoopType, Restart, Yoyo)

/// A handle to a value that changes over time. A tween plays from the next frame on, takes its starting value when it
/// begins, and dies when it completes or its target is gone. An empty or dead handle is harmless.
///
///     Tween::Scale(node(), 1.2f, 0.3f).SetEase(Ease::OutBack).OnComplete({this, &Badge::Settle});
///     Tween::Sequence(this).Append(Tween::Fade(*m_Label, 1, 0.2f)).AppendInterval(1).AppendCallback(done);
class Tween {
public:
    /// Shows the value at an eased progress, which runs from 0 to 1.
    using Painter = Delegate<void(float)>;

    Tween() = default;

    /// `begin` is called once, when the tween begins. `target` may be null.
    static Tween Custom(const Object* target, float duration, Delegate<Painter()> begin);

    /// From `get()` to `to`.
    template <class T, class Get, class Set>
    static Tween To(const Object* target, Get get, Set set, T to, float duration) {
        return Custom(target, duration, [=]() -> Painter {
            return [=, from = static_cast<T>(get())](float t) { set(Between(from, to, t)); };
        });
    }
    template <class T, class Set>
    static Tween Value(const Object* target, T from, T to, float duration, Set set) {
        return To(
            target, [from] { return from; }, set, to, duration);
    }
    /// Only takes time.
    static Tween Wait(const Object* target, float duration) { return Custom(target, duration, nullptr); }

    static Tween Move(Node& node, Vec3 to, float duration);
    static Tween MoveBy(Node& node, Vec3 offset, float duration);
    static Tween LocalMove(Node& node, Vec3 to, float duration);
    static Tween LocalMoveX(Node& node, float to, float duration);
    static Tween LocalMoveY(Node& node, float to, float duration);
    static Tween Scale(Node& node, Vec3 to, float duration);
    static Tween Scale(Node& node, float to, float duration) { return Scale(node, Vec3::One() * to, duration); }
    /// The local angle, the long way round if need be.
    static Tween Rotate(Node& node, float degrees, float duration);

    /// The alpha of anything that has `color()` and `SetColor`, or `alpha()` and `SetAlpha`.
    template <class T>
    static Tween Fade(T& target, float alpha, float duration) {
        T* faded = &target;
        if constexpr (requires { target.SetAlpha(target.alpha()); }) {
            return To(
                faded, [=] { return faded->alpha(); }, [=](float a) { faded->SetAlpha(a); }, alpha, duration);
        } else {
            const auto set = [=](float a) { faded->SetColor(faded->color().WithAlpha(a)); };
            return To(
                faded, [=] { return faded->color().a; }, set, alpha, duration);
        }
    }

    /// An empty timeline. Give a tween its settings before putting it in; it then plays only as part of the sequence,
    /// which dies when any member's target does.
    static Tween Sequence(const Object* target = nullptr);
    const Tween& Append(const Tween& member) const;
    /// Starts together with the last one appended.
    const Tween& Join(const Tween& member) const;
    const Tween& Insert(float at, const Tween& member) const;
    const Tween& AppendInterval(float seconds) const;
    const Tween& AppendCallback(Action callback) const;

    /// Out-quad unless set; linear for a sequence.
    const Tween& SetEase(Ease ease) const;
    const Tween& SetEase(Ease ease, float amplitude, float period) const;
    const Tween& SetDelay(float seconds) const;
    /// -1 for ever.
    const Tween& SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Goes on whatever the time scale.
    const Tween& SetUnscaled() const;
    /// False keeps a completed tween for `Restart`.
    const Tween& SetAutoKill(bool autoKill) const;
    const Tween& OnUpdate(Action callback) const;
    const Tween& OnComplete(Action callback) const;

    /// Not yet dead.
    bool IsActive() const;

    const Tween& Pause() const;
    const Tween& Play() const;
    void Restart() const;
    /// Jumps to the end and runs the callbacks. An endless tween has none.
    void Complete() const;
    void Kill(bool complete = false) const;
    static void KillAll(const Object* target, bool complete = false);

private:
    template <class T>
    static T Between(const T& from, const T& to, float t) {
        if (t == 1) return to;
        if constexpr (std::is_integral_v<T>) {
            return static_cast<T>(std::round(from + (static_cast<double>(to) - from) * t));
        } else {
            return Lerp(from, to, t);
        }
    }

    template <class Change>
    const Tween& With(Change change) const;

    std::weak_ptr<TweenState> m_State;
};
