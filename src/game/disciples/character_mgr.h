#pragma once

#include "engine/scene/node.h"
#include "game/disciples/record/character_data_wrapper.h"
#include "game/model/mgr.h"

namespace Moxhaven::Game {

class CharacterController;

/// Holds the sect's disciples and the controllers that move them about the grounds.
class CharacterMgr : public Component, public IMgr {
    COMPONENT(CharacterMgr, Component)

public:
    void OnUpdate() override;
    /// Reads the saved disciples.
    void InitCharacterDataWrapper();
    /// Puts them on the grounds, once the other managers exist.
    void ExrInitData();

    void AddCharacter(const CharacterItem& recruit);
    /// In the record's state; a record without one walks in at the gate.
    void SpawnCharacterController(const CharacterItem& record);
    void RemoveCharacter(int id);

    /// The list itself: panels sort it.
    std::vector<CharacterItemPtr>& GetAllCharacterList() { return m_CharacterDataWrapper.characterList; }
    int GetCharacterCount() const { return static_cast<int>(m_CharacterDataWrapper.characterList.size()); }
    CharacterItemPtr GetCharacterItem(int id) const { return m_CharacterDataWrapper.GetCharacterItem(id); }
    CharacterItemPtr GetOwnedCharacterInfo(int id) const { return GetCharacterItem(id); }
    bool IsCharacterOwned(int id) const { return GetCharacterItem(id) != nullptr; }
    bool CheckForDuplicateNames(std::string_view name) const;
    /// The id for the next recruit. It leaves the list sorted by id.
    int GetMaxCharacterId();

    Ref<CharacterController> GetCharacterController(int id) const;
    /// A copy, in the order of spawning.
    std::vector<Ref<CharacterController>> CharacterControllerList() const;
    std::vector<Ref<CharacterController>> GetAllCharacterInTask(int taskId) const;

    void LearnKungfu(int id, int index, KungfuType type) const { m_CharacterDataWrapper.LearnKungfu(id, index, type); }
    void AddCharacterLevel(int id, int delta) const { m_CharacterDataWrapper.AddCharacterLevel(id, delta); }
    void AddEquipment(int id, const CharaceterEquipment& piece) const {
        m_CharacterDataWrapper.AddEquipment(id, piece);
    }
    static int GetExpLevelUpNeed(const CharacterItem& record) { return record.GetExpLevelUpNeed(); }
    /// The level that the panels name for a locked slot.
    static int GetUnlockConfigInfo(UnlockContent content, int index);

private:
    void OnCharacterLoaded(Node& object, int id, CharacterStateID initState);

    CharacterDataWrapper m_CharacterDataWrapper;
    std::vector<std::shared_ptr<CharacterController>> m_CharacterControllerList;
    Vec3 m_CharacterSpawnPos{-5, -4.7f, 0};
};

} // namespace Moxhaven::Game
