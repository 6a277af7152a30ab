/*
 * Runs a small state machine that fades and moves a canvas group in and out, and reaches such
 * elements by name. Show and Hide choose a state and a starting progress, EachFrame carries the
 * progress to 1 or 0, and BeginPaint turns it into a scale or a shift. They change state through
 * Enter, which keeps alpha and the blocking of rays in step with it.
 */
#include "engine/ui/ui_animation.h"

#include "engine/scene/scene.h"

namespace {

constexpr float kShowTime = 0.24f, kHideTime = 0.14f;
constexpr float kPopFrom = 0.82f;
constexpr float kSlideDistance = 120;

/// Arrives fast, overshoots a little and settles.
float Settle(float t) {
    // Goes from 0 at t = 0 to 1 at t = 1, and is already past the goal half way, at 1.0875.
    return 1 + (t - 1) * (t - 1) * (2.7f * (t - 1) + 1.7f);
}

} // namespace

std::vector<Ref<UiAnimation>> UiAnimation::Named(std::string_view name) {
    std::vector<Ref<UiAnimation>> elements = Scene::FindComponents<UiAnimation>();
    std::erase_if(elements, [name](const Ref<UiAnimation>& element) {
        return (element->elementName.empty() ? element->node().name() : element->elementName) != name;
    });
    return elements;
}

void UiAnimation::ShowByName(std::string_view name) {
    for (const Ref<UiAnimation>& element : Named(name)) {
        // Checked at each turn, because a signal handler run by an earlier element may have
        // destroyed this one.
        if (element) element->Show();
    }
}

void UiAnimation::HideByName(std::string_view name, bool instant) {
    for (const Ref<UiAnimation>& element : Named(name)) {
        if (element) element->Hide(instant);
    }
}

void UiAnimation::WhenCreated() {
    // Enter sets the flag, so a Show or Hide that came before creation is not undone by the
    // starting state.
    if (!m_IsInitialised) Initialise();
}

void UiAnimation::Initialise() {
    if (animateAtStart) {
        Enter(State::Showing, 0);
    } else {
        Enter(startHidden ? State::Hidden : State::Shown, startHidden ? 0 : 1);
    }
}

void UiAnimation::Show() {
    if (m_State == State::Showing) return;
    Enter(State::Showing, 0);
    onInStart();
}

void UiAnimation::Hide(bool instant) {
    if (!isVisible()) return;
    // Leaves from where it stands, without a jump: hidden half way in, it needs 0.07 seconds. An
    // instant hide starts at 0 and is finished by a later EachFrame, which still sends
    // onOutFinish.
    Enter(State::Hiding, instant ? 0 : m_Progress);
    onOutStart();
}

void UiAnimation::Enter(State state, float progress) {
    m_IsInitialised = true;
    m_State = state;
    m_Progress = progress;
    m_StartFrame = Time::frameCount();
    // The fade is complete at half the progress, while the motion goes on.
    alpha = m_Motion == UiMotion::None ? static_cast<float>(isVisible()) : Clamp01(2 * progress);
    blocksRaycasts = state != State::Hidden;
}

void UiAnimation::EachFrame() {
    if (m_State == State::Hidden || m_State == State::Shown || Time::frameCount() == m_StartFrame) return;
    const float rate = m_State == State::Showing ? 1 / kShowTime : -1 / kHideTime;
    // Without a motion the whole rate is one step, about 4.2 or -7.1, which finishes at once.
    const float progress = m_Progress + rate * (m_Motion == UiMotion::None ? 1 : Time::unscaledDeltaTime());
    if (m_State == State::Showing && progress >= 1) {
        // The state changes before the signal, so a handler sees the finished state and may call
        // Show or Hide itself.
        Enter(State::Shown, 1);
        onInFinish();
    } else if (m_State == State::Hiding && progress <= 0) {
        Enter(State::Hidden, 0);
        onOutFinish();
    } else {
        Enter(m_State, progress);
    }
}

void UiAnimation::BeginPaint(UiPaint& paint) {
    CanvasGroup::BeginPaint(paint);
    if (m_State == State::Shown) return;
    const float arrived = Settle(m_Progress);
    if (m_Motion == UiMotion::Pop) {
        const float scale = Lerp(kPopFrom, 1.0f, arrived);
        // The shift keeps the centre in place: at scale 0.82 a centre at x = 100 goes to 82, plus
        // 18. The placed rectangle is read so that painting starts no layout.
        paint.toScreen = paint.toScreen * Affine::From(uiRect().placedRect().center() * (1 - scale), 0, {scale, scale});
    } else if (m_Motion == UiMotion::Rise || m_Motion == UiMotion::Drop) {
        const float way = m_Motion == UiMotion::Drop ? kSlideDistance : -kSlideDistance;
        paint.toScreen = paint.toScreen * Affine::From({0, way * (1 - arrived)}, 0, {1, 1});
    }
}
