/*
 * Plays values over time, singly or on a timeline. Custom puts a shared TweenState into one list,
 * while Tween handles hold weak references and go dead once their state is let go. AdvanceAll
 * moves the clock of each running top-level state and calls Seek, which finds the round and
 * progress for Show. Show paints and then seeks the members of a sequence, so these get their time
 * from their owner.
 */
#include "engine/animation/tween.h"

#include "base/console.h"
#include "engine/scene/scene.h"

#include <limits>

struct TweenState {
    struct Member {
        float start;
        std::shared_ptr<TweenState> tween;
    };

    Lifeline target;
    float duration = 0, delay = 0;
    EaseCurve curve;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    // Taken out at the first Show and not put back by Rewind, so a restarted or looping tween
    // keeps the starting value it first captured.
    Delegate<Tween::Painter()> begin;
    Tween::Painter paint;
    Action onUpdate, onComplete;

    /// Those of a sequence, in the order in which they start.
    std::vector<Member> members;
    float lastAppended = 0;

    double elapsed = 0;
    int64_t loop = 0;
    int64_t madeInFrame = Time::frameCount();
    bool isUnscaled = false, autoKill = true;
    bool isMember = false, isPaused = false, isComplete = false, isKilled = false;

    double Length() const {
        return loops < 0 ? std::numeric_limits<double>::infinity() : delay + double{duration} * loops;
    }

    bool IsDead() const {
        // An empty lifeline stands for no target. One dead member makes the whole sequence dead,
        // at any depth.
        return isKilled || (target && !*target) ||
               std::ranges::any_of(members, [](const Member& member) { return member.tween->IsDead(); });
    }

    /// Shows the tween as it is `time` after it was started.
    void Seek(double time) {
        elapsed = time;
        // Nothing begins during the delay, so the starting value is the one found when the delay
        // is over.
        if (time < delay || IsDead()) return;
        const bool hasEnded = time >= Length();
        // With delay 1, duration 2 and 3 loops, time 4 gives 1.5 cycles: round 1, half way. Time 7
        // gives 3 cycles, which would open a round 3, so an ended tween is pinned to round 2 at
        // progress 1.
        const double cycles = duration > 0 ? (time - delay) / duration : 0;
        const int64_t current = hasEnded ? loops - 1 : static_cast<int64_t>(cycles);

        if (current > loop && !members.empty()) {
            // Whatever the last round still owes happens before the next begins.
            Show(1);
            RewindMembers();
        }
        // Only now, because Show(1) and RewindMembers need the number of the finished round.
        loop = current;
        Show(hasEnded ? 1 : static_cast<float>(cycles - static_cast<double>(current)));
        if (!IsDead()) onUpdate();
        // Both flags are set before onComplete, so a Restart from the callback of a kept tween is
        // not undone afterwards. A completed member is not killed, as that would make its sequence
        // dead too.
        if (hasEnded && !IsDead() && !std::exchange(isComplete, true)) {
            isKilled = autoKill && !isMember;
            onComplete();
        }
    }

    void Show(float progress) {
        if (loopType == LoopType::Yoyo && loop % 2 == 1) progress = 1 - progress;
        if (begin) paint = std::exchange(begin, nullptr)();
        paint(curve.At(progress));

        // At full progress the position lies beyond all members, so that each reaches its own
        // Length whatever the rounding.
        const double now = progress >= 1 ? std::numeric_limits<float>::max() : curve.At(progress) * duration;
        const bool isBackwards = loopType == LoopType::Yoyo && loop % 2 == 1;
        for (size_t i = 0; i < members.size() && !isKilled; ++i) {
            // A copy, since a callback run by Seek may insert into members and move its elements.
            const Member member = members[isBackwards ? members.size() - 1 - i : i];
            const double time = std::min(now - member.start, member.tween->Length());
            // On the way back every member is set, and one whose start has been passed is held at
            // 0: start 2 with now 1.5 gives -0.5, hence 0. Going forward, members not yet reached
            // must not begin early, and completed ones must not paint over later ones.
            if (isBackwards) {
                member.tween->Seek(std::max(time, 0.0));
            } else if (time >= 0 && !member.tween->isComplete) {
                member.tween->Seek(time);
            }
        }
    }

    // An even round of a Yoyo is followed by the way back, which needs the members as they ended.
    // Otherwise Rewind clears isComplete, without which Show would pass them over.
    void RewindMembers() const {
        // On the way back members are already complete, so that their callbacks do not run in reverse.
        if (loopType == LoopType::Yoyo && loop % 2 == 0) return;
        for (const Member& member : members) member.tween->Rewind();
    }

    void Rewind() {
        elapsed = 0;
        loop = 0;
        isComplete = false;
        for (const Member& member : members) member.tween->Rewind();
    }
};

namespace {

using States = std::vector<std::shared_ptr<TweenState>>;

void AdvanceAll();

/// Never destroyed: callbacks may hold things that are gone at exit.
States& AllTweens() {
    static States& tweens = []() -> States& {
        Scene::At(FramePhase::Animate).Add(&AdvanceAll);
        return *new States;
    }();
    return tweens;
}

void AdvanceAll() {
    States& tweens = AllTweens();
    // By index and with its own pointer, because callbacks may add tweens and so move the list's
    // storage. Tweens added here are still reached by this loop, and madeInFrame holds them back
    // until the next frame.
    for (size_t i = 0; i < tweens.size(); ++i) {
        const std::shared_ptr<TweenState> tween = tweens[i];
        if (tween->isMember || tween->isPaused || tween->isComplete || tween->madeInFrame == Time::frameCount())
            continue;
        const float step = tween->isUnscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
        if (!Guarded([&] { tween->Seek(tween->elapsed + step); })) tween->isKilled = true;
    }
    // Left until after the loop so that no index shifts. From here on a member is kept alive by
    // its sequence.
    std::erase_if(tweens, [](const auto& tween) { return tween->isMember || tween->IsDead(); });
}

Tween MoveAxis(Node& node, float Vec3::*axis, float to, float duration) {
    const auto set = [&node, axis](float value) {
        // Reads the position afresh at each step and changes one axis, so tweens of x and y can
        // share a node.
        Vec3 position = node.localPosition();
        position.*axis = value;
        node.SetLocalPosition(position);
    };
    return Tween::To(
        &node, [&node, axis] { return node.localPosition().*axis; }, set, to, duration);
}

} // namespace

template <class Change>
const Tween& Tween::With(Change change) const {
    // A dead or empty handle leaves the change undone, which lets calls be chained without asking
    // IsActive.
    if (const auto state = m_State.lock(); state && !state->IsDead()) change(*state);
    return *this;
}

Tween Tween::Custom(const Object* target, float duration, Delegate<Painter()> begin) {
    const auto state = AllTweens().emplace_back(std::make_shared<TweenState>());
    state->target = target ? target->lifeline() : nullptr;
    state->duration = std::max(duration, 0.0f);
    state->begin = std::move(begin);
    Tween tween;
    tween.m_State = state;
    return tween;
}

Tween Tween::Move(Node& node, Vec3 to, float duration) {
    return To(
        &node, [&node] { return node.position(); }, [&node](Vec3 at) { node.SetPosition(at); }, to, duration);
}

Tween Tween::MoveBy(Node& node, Vec3 offset, float duration) {
    return Custom(&node, duration, [&node, offset]() -> Painter {
        // Each step is worked out from the captured position, not added to the last one, so errors
        // do not pile up.
        return [&node, offset, from = node.position()](float t) { node.SetPosition(from + offset * t); };
    });
}

Tween Tween::LocalMove(Node& node, Vec3 to, float duration) {
    const auto set = [&node](Vec3 position) { node.SetLocalPosition(position); };
    return To(
        &node, [&node] { return node.localPosition(); }, set, to, duration);
}

Tween Tween::LocalMoveX(Node& node, float to, float duration) {
    return MoveAxis(node, &Vec3::x, to, duration);
}
Tween Tween::LocalMoveY(Node& node, float to, float duration) {
    return MoveAxis(node, &Vec3::y, to, duration);
}

Tween Tween::Scale(Node& node, Vec3 to, float duration) {
    const auto set = [&node](Vec3 scale) { node.SetLocalScale(scale); };
    return To(
        &node, [&node] { return node.localScale(); }, set, to, duration);
}

Tween Tween::Rotate(Node& node, float degrees, float duration) {
    const auto set = [&node](float angle) { node.SetLocalRotation(angle); };
    return To(
        &node, [&node] { return node.localRotation(); }, set, degrees, duration);
}

Tween Tween::Sequence(const Object* target) {
    // Has no length until Insert stretches it. Linear, because Show uses the eased progress as the
    // position on the timeline.
    return Wait(target, 0).SetEase(Ease::Linear);
}

const Tween& Tween::Append(const Tween& member) const {
    // After members of 1 and 2 seconds the duration is 3, so the next starts at 3, and so does a
    // Join after it.
    return With([&](TweenState& sequence) { Insert(sequence.lastAppended = sequence.duration, member); });
}

const Tween& Tween::Join(const Tween& member) const {
    return With([&](TweenState& sequence) { Insert(sequence.lastAppended, member); });
}

const Tween& Tween::Insert(float at, const Tween& member) const {
    return With([&](TweenState& sequence) {
        const std::shared_ptr<TweenState> added = member.m_State.lock();
        // The exchange comes last, so that a sequence put into itself is not marked as a member. A
        // tween already in a sequence is ignored.
        if (!added || added.get() == &sequence || std::exchange(added->isMember, true)) return;
        // An endless member would make the sequence's duration infinite.
        if (added->loops < 0) added->loops = 1;
        // The length is read once, here: a delay or loop count given to the member later does not
        // stretch the sequence.
        sequence.duration = std::max(sequence.duration, at + static_cast<float>(added->Length()));
        // Members with equal starts stay in the order in which they were inserted.
        sequence.members.insert(std::ranges::upper_bound(sequence.members, at, {}, &TweenState::Member::start),
                                {at, added});
    });
}

const Tween& Tween::AppendInterval(float seconds) const {
    return Append(Wait(nullptr, seconds));
}

const Tween& Tween::AppendCallback(Action callback) const {
    // A wait of no length completes at the first Seek that reaches it, and this runs the callback.
    return Append(Wait(nullptr, 0).OnComplete(std::move(callback)));
}

const Tween& Tween::SetEase(Ease ease) const {
    return With([&](TweenState& state) { state.curve.ease = ease; });
}

const Tween& Tween::SetEase(Ease ease, float amplitude, float period) const {
    return With([&](TweenState& state) { state.curve = {ease, amplitude, period}; });
}

const Tween& Tween::SetDelay(float seconds) const {
    return With([&](TweenState& state) { state.delay = std::max(seconds, 0.0f); });
}

const Tween& Tween::SetLoops(int count, LoopType type) const {
    return With([&](TweenState& state) {
        state.loops = count == 0 ? 1 : count;
        state.loopType = type;
    });
}

const Tween& Tween::SetUnscaled() const {
    return With([](TweenState& state) { state.isUnscaled = true; });
}
const Tween& Tween::SetAutoKill(bool autoKill) const {
    return With([&](TweenState& state) { state.autoKill = autoKill; });
}
const Tween& Tween::OnUpdate(Action callback) const {
    return With([&](TweenState& state) { state.onUpdate = callback; });
}
const Tween& Tween::OnComplete(Action callback) const {
    return With([&](TweenState& state) { state.onComplete = callback; });
}

bool Tween::IsActive() const {
    const auto state = m_State.lock();
    return state && !state->IsDead();
}

const Tween& Tween::Pause() const {
    // Only AdvanceAll heeds the flag: Complete still works on a paused tween, and a paused member
    // goes on with its sequence.
    return With([](TweenState& state) { state.isPaused = true; });
}
const Tween& Tween::Play() const {
    return With([](TweenState& state) { state.isPaused = false; });
}

void Tween::Restart() const {
    With([](TweenState& state) {
        // Rewind paints nothing; Seek(0) shows the start at once unless there is a delay.
        state.Rewind();
        state.isPaused = false;
        state.Seek(0);
    });
}

void Tween::Complete() const {
    With([](TweenState& state) {
        // An endless tween has an infinite Length, and a completed one must not run onUpdate
        // again.
        if (state.loops > 0 && !state.isComplete) state.Seek(state.Length());
    });
}

void Tween::Kill(bool complete) const {
    // Comes first, because With passes over a killed tween.
    if (complete) Complete();
    With([](TweenState& state) { state.isKilled = true; });
}

void Tween::KillAll(const Object* target, bool complete) {
    if (!target) return;
    // Walks a copy, as callbacks run by Complete may add to the list.
    for (const auto& state : States(AllTweens())) {
        if (state->target != target->lifeline()) continue;
        Tween tween;
        tween.m_State = state;
        tween.Kill(complete);
    }
}
