#pragma once

#include "engine/ui/widgets.h"
#include "game/facilities/seats/base_slot.h"
#include "game/model/item_icom.h"
#include "game/model/ui_id.h"

namespace Brask {
class AbstractPage;
}

namespace Moxhaven::Game {

/// One seat in its facility's panel: locked, free with a button that opens a chooser, or busy with the time left.
/// It is set up with the seat and {the panel}, and follows the seat from then on. Its layout is the piece `SeatList`.
class SeatRow : public Component, public ItemICom {
    COMPONENT(SeatRow, Component)

public:
    void OnInit(const Arg& item, Action action, const Args& args) override;

protected:
    struct Kind {
        /// Texts with a place for the seat's index, the disciple's name and the unlock level.
        std::string_view label, busy, locked;
        UIID chooser;
    };

    explicit SeatRow(Kind kind) : m_Kind(kind) {}

    /// Whether the chooser would offer anyone.
    virtual bool HasCandidate() const;
    virtual bool CanArrange() const { return m_Seat->IsFree(); }
    static bool IsAnyoneFreeBelow(int level);

    Ref<BaseSlot> m_Seat;

private:
    void RefreshPracticeFieldState();
    std::string StateText() const;
    void FollowCountDown();
    void OnRefresAction(const std::string& time);
    void Arrange();

    Kind m_Kind;
    Ref<AbstractPage> m_Panel;
    Ref<Text> m_SeatLabel, m_StateText, m_TimeText;
    Ref<Image> m_Head, m_Progress;
    Ref<Node> m_LockIcon, m_PlusIcon, m_Timer;
    Ref<Button> m_ArrangeBtn;
    FIELDS(m_SeatLabel, m_StateText, m_TimeText, m_Head, m_Progress, m_LockIcon, m_PlusIcon, m_Timer, m_ArrangeBtn)
};

} // namespace Moxhaven::Game
