/*
 * Keeps the list of disciples in step with the saved rows. Joining and leaving change both: a
 * recruit's new row goes to the save and to the list, and a removal is passed to each. The other
 * changes look the disciple up by id first.
 */
#include "game/disciples/record/character_data_wrapper.h"

#include "framework/runtime/events/event_system.h"
#include "framework/runtime/timing/play_clock.h"
#include "game/model/event_id.h"
#include "game/model/saved/clan_data.h"
#include "game/shell/save/game_data_mgr.h"

namespace Moxhaven::Game {

void CharacterDataWrapper::Wrap(const CharacterDbData& saved) {
    // Appends without clearing, so wrapping a second save would keep the disciples of the first.
    for (const CharacterDbData::RowPtr& row : saved.characterList) Append(row);
}

void CharacterDataWrapper::Append(const CharacterDbData::RowPtr& row) {
    characterList.emplace_back(std::make_shared<CharacterItem>())->Wrap(row);
}

void CharacterDataWrapper::AddCharacter(const CharacterItem& recruit) {
    const auto row = std::make_shared<CharacterItemDbData>(CharacterItemDbData{
        .id = recruit.id,
        .level = recruit.level,
        .stage = recruit.stage,
        .quality = recruit.quality,
        .startTime = PlayClock::Now().ToString(),
        .name = recruit.name,
        .bodyId = recruit.bodyId,
        .headId = recruit.headId,
    });
    Clan().AddCharacter(row);
    Append(row);
}

void CharacterDataWrapper::RemoveCharacter(int id) {
    // An unknown id gives null, which matches nothing, as `Append` stores no null.
    const bool wasThere = std::erase(characterList, GetCharacterItem(id)) > 0;
    Clan().RemoveCharacter(id);
    // Sent last, when list and save have both been dealt with, and only if someone really left.
    if (wasThere) EventSystem::S().Send(EventID::OnDiscipleReduce, id);
}

CharacterItemPtr CharacterDataWrapper::GetCharacterItem(int id) const {
    const auto found = std::ranges::find(characterList, id, &CharacterItem::id);
    return found == characterList.end() ? nullptr : *found;
}

void CharacterDataWrapper::LearnKungfu(int id, int index, KungfuType type) const {
    if (const CharacterItemPtr disciple = GetCharacterItem(id)) disciple->LearnKungfu(index, type);
}

void CharacterDataWrapper::AddCharacterLevel(int id, int delta) const {
    if (const CharacterItemPtr disciple = GetCharacterItem(id)) disciple->UpgradeLevels(delta);
}

void CharacterDataWrapper::AddEquipment(int id, const CharaceterEquipment& equipment) const {
    const CharacterItemPtr disciple = GetCharacterItem(id);
    // Leaves before the save is touched, so it gets no equipment for an id missing from the list.
    if (!disciple) return;
    disciple->AddEquipmentItem(equipment);
    Clan().AddEquipment(id, equipment.ToRow());
}

} // namespace Moxhaven::Game
