#pragma once

#include "game/disciples/record/character_item.h"

namespace Moxhaven::Game {

/// The sect's disciples, mirroring the saved list. An id that nobody has is ignored.
class CharacterDataWrapper {
public:
    void Wrap(const CharacterDbData& saved);

    /// The sect gets a record of its own; the candidate stays what it was.
    void AddCharacter(const CharacterItem& recruit);
    void RemoveCharacter(int id);
    CharacterItemPtr GetCharacterItem(int id) const;

    void LearnKungfu(int id, int index, KungfuType type) const;
    void AddCharacterLevel(int id, int delta) const;
    void AddEquipment(int id, const CharaceterEquipment& equipment) const;

    std::vector<CharacterItemPtr> characterList;

private:
    void Append(const CharacterDbData::RowPtr& row);
};

} // namespace Moxhaven::Game
