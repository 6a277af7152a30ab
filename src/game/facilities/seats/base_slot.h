#pragma once

#include "base/geometry.h"
#include "base/ref.h"
#include "game/model/character_types.h"
#include "game/model/event_id.h"
#include "game/model/facility_types.h"

#include <string>

namespace Moxhaven::Game {

class CharacterController;
class CharacterItem;
class FacilityView;
struct SoltDBDataBase;

/// One seat of a practice field, the library or the patrol room. Every change goes to its saved row and is announced.
///
/// It knows two disciples: the one assigned to it, who is saved and earns the reward, and the one who stands at it in
/// the world. They need not be the same, for a disciple walks to the first place where nobody stands.
class BaseSlot : public Object {
public:
    /// What tells the facilities' seats apart.
    struct Kind {
        SlotState busyState;
        CharacterStateID activity;
        /// Sent with {the seat}.
        EventID refreshEvent;
    };

    /// Goes on with what the row was doing. A busy row whose disciple is gone becomes free.
    void Resume();

    bool IsFree() const { return slotState == SlotState::Free; }
    bool IsBusy() const { return slotState == m_Kind.busyState; }
    bool IsHaveSameCharacterItem(int id) const;
    EventID refreshEvent() const { return m_Kind.refreshEvent; }

    /// Opens a seat that is still locked.
    void Unlock();
    /// Sets a disciple to work here. Whoever held the seat goes back to wandering.
    void SetCharacterItem(std::shared_ptr<CharacterItem> disciple);
    /// Frees the seat, without a reward.
    void TrainingIsOver();
    /// The facility's level has risen.
    virtual void OnUpgrade() {}
    /// The share of the activity that is done.
    virtual float GetProgress() const { return 0; }

    // The disciple who stands here.
    bool IsEmpty() const;
    void OnCharacterEnter(CharacterController* character);
    void OnCharacterLeave() { m_Character = nullptr; }
    Vec3 GetPosition() const;

    FacilityType facilityType;
    /// From 1.
    int Index;
    int UnlockLevel;
    SlotState slotState;
    std::shared_ptr<CharacterItem> characterItem;
    /// Empty unless an activity runs.
    std::string StartTime;

protected:
    BaseSlot(Kind kind, const SoltDBDataBase& row, FacilityView& view);

    /// A disciple has been assigned just now, or was when the game was saved.
    virtual void OnActivityStart() {}
    virtual void OnActivityEnd() {}
    virtual void SaveRow(const SoltDBDataBase& row) const = 0;
    virtual void ClearRow(const SoltDBDataBase& row) const = 0;

private:
    SoltDBDataBase ToRow() const;
    void ReturnDisciple();
    void Vacate();
    void Announce();

    Kind m_Kind;
    Ref<CharacterController> m_Character;
    Ref<FacilityView> m_FacilityView;
};

} // namespace Moxhaven::Game
