// The moments of a battle that earn a popup of their own. They wait in `PanelPool`.
#pragma once

#include "game/model/event_id.h"
#include "game/model/saved/character_db_data.h"

namespace Moxhaven::Game {

class PromotionBase {
public:
    PromotionBase(EventID eventID, int chaID) : m_EventID(eventID), m_ChaID(chaID) {}
    virtual ~PromotionBase() = default;

    EventID GetEventID() const { return m_EventID; }
    /// The disciple's id.
    int GetCharacterItem() const { return m_ChaID; }
    /// Null when it is no `T`.
    template <class T>
    const T* ToSubType() const {
        return dynamic_cast<const T*>(this);
    }

private:
    EventID m_EventID;
    int m_ChaID;
};

/// A disciple has entered a new stage.
class DiscipleRiseStage : public PromotionBase {
public:
    DiscipleRiseStage(EventID id, int characterId, int stage) : PromotionBase(id, characterId), m_Stage(stage) {}
    int GetStage() const { return m_Stage; }

private:
    int m_Stage;
};

/// A disciple's kungfu has reached a new level.
class WugongBreakthrough : public PromotionBase {
public:
    WugongBreakthrough(EventID eventID, int chaID, const CharacterKongfuDBData& row)
        : PromotionBase(eventID, chaID), m_CharacterKongfuDBData(row) {}
    const CharacterKongfuDBData& GetWugongBreakthrough() const { return m_CharacterKongfuDBData; }

private:
    CharacterKongfuDBData m_CharacterKongfuDBData;
};

} // namespace Moxhaven::Game
