#pragma once

#include "base/delegate.h"
#include "engine/ui/canvas.h"

/// How an element comes in; it leaves the same way back.
NAMED_ENUM(UiMotion, Pop, Fade, Rise, Drop, None)

/// Shows and hides its node with a short animation, on unscaled time. A hidden element stays active but is neither
/// seen nor pressed; a hiding one swallows presses. The motion is only painted: nothing moves for the pointer.
/// A finish is always reported on a later frame than its start, and once.
class UiAnimation : public CanvasGroup {
    COMPONENT(UiAnimation, CanvasGroup)

public:
    /// These reach every running element of that name.
    static void ShowByName(std::string_view name);
    static void HideByName(std::string_view name, bool instant = false);

    Signal<> onInStart, onInFinish, onOutStart, onOutFinish;

    /// Takes up `startHidden` and `animateAtStart`, silently. Runs by itself on creation unless it was called before.
    void Initialise();
    /// Plays from the beginning, unless it is already playing.
    void Show();
    void Hide(bool instant = false);
    /// True from the start of showing to the start of hiding.
    bool isVisible() const { return m_State == State::Showing || m_State == State::Shown; }

    void BeginPaint(UiPaint& paint) override;
    bool AllowsInput() const override { return interactable && isVisible(); }

    std::string elementName; ///< The node's name, when left empty.
    bool startHidden = false, animateAtStart = false;

protected:
    void WhenCreated() override;
    void EachFrame() override;

private:
    enum class State { Hidden, Showing, Shown, Hiding };

    static std::vector<Ref<UiAnimation>> Named(std::string_view name);
    void Enter(State state, float progress);

    UiMotion m_Motion = UiMotion::Pop;
    State m_State = State::Shown;
    float m_Progress = 1; ///< From 0, hidden, to 1.
    int64_t m_StartFrame = 0;
    bool m_IsInitialised = false;

    FIELDS(elementName, startHidden, animateAtStart, m_Motion)
};
