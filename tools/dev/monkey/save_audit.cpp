/*
 * Checks the loaded save against rules that hold between any two actions, and names disciples who
 * are still busy. AuditSave goes from the purse and stocks to facilities, disciples, seats and
 * given rewards, and the first broken rule throws through Demand. The saved rows are also compared
 * with what lives outside them: the running sect's disciples and the preferences. StillAtWork
 * throws nothing; it gives its caller a text to wait on.
 */
#include "dev/monkey/save_audit.h"

#include "engine/host/preferences.h"
#include "game/disciples/character_mgr.h"
#include "game/disciples/world/character_controller.h"
#include "game/facilities/buildings/facility_mgr.h"
#include "game/facilities/sign_in/sign_system_mgr.h"
#include "game/model/saved/clan_data.h"
#include "game/shell/gameplay/gameplay_mgr.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "game/shell/save/game_data_mgr.h"
#include "game/shell/save/given_data.h"

#include <fmt/core.h>

#include <set>

namespace {

using namespace Moxhaven::Game;

// The message is put together only on failure, but its values are worked out on every call. They
// must therefore be readable even when the demand fails: a check for a null row cannot print from
// that row.
template <class... Values>
void Demand(bool holds, fmt::format_string<Values...> otherwise, Values&&... values) {
    if (!holds) throw std::runtime_error("in the save, " + fmt::format(otherwise, std::forward<Values>(values)...));
}

void AuditPurse(PlayerData& player) {
    Demand(player.GetCoinNum() >= 0, "there are {} coins", player.GetCoinNum());
    Demand(player.GetFoodNum() >= 0, "there is {} food", player.GetFoodNum());
}

template <class Stack>
void AuditStock(const std::vector<Stack>& stacks) {
    for (const Stack& stack : stacks) {
        const auto isAlike = [&](const Stack& other) { return stack.IsHaveItem(other); };
        Demand(stack.Number >= 0, "a stack of {} holds {}", EnumName(stack.PropType), stack.Number);
        // A stack is alike to itself, so the right count is 1 and not 0. Two stacks of one item
        // make it 2 for both.
        Demand(std::ranges::count_if(stacks, isAlike) == 1, "a stack of {} is there twice", EnumName(stack.PropType));
    }
}

void AuditFacilities(const ClanData& clan) {
    for (const auto& row : clan.GetAllFacility()) {
        const auto type = FacilityType(row->id);
        // The bulletin board is held to no range of levels.
        if (type == FacilityType::BulletinBoard) continue;
        Demand(row->level >= 1 && row->level <= FacilityMgr::GetFacilityMaxLevel(type), "{} is at level {}",
               EnumName(type), row->level);
    }
}

void AuditDisciples(const ClanData& clan) {
    const CharacterMgr& sect = *MainGameMgr::S().characterMgr();
    const int saved = clan.ownedCharacterData.GetCharacterCount();
    // The saved rows and the characters in play must agree in number, so a disciple added to or
    // dropped from just one side is caught here.
    Demand(saved == sect.GetCharacterCount(), "there are {} disciples of {}", saved, sect.GetCharacterCount());
    for (const auto& row : clan.ownedCharacterData.characterList) {
        // Find answers one row for an id. When two rows share it, at least one of them is not the
        // row that comes back.
        Demand(clan.ownedCharacterData.Find(row->id) == row, "two disciples have the id {}", row->id);
        Demand(row->level >= 1 && row->curExp >= 0, "disciple {} has level {} and {} experience", row->id, row->level,
               row->curExp);
    }
}

void AuditSeats(const ClanData& clan) {
    // Shared by the three rooms, so that a disciple with a seat in two of them is caught as well
    // as one seated twice in the same room.
    std::set<int> seated;
    for (const SoltRows* seats :
         {&clan.GetPracticeFieldData(), &clan.GetKungfuLibraryData(), &clan.GetPatrolRoomData()}) {
        for (const SoltDBDataBase& seat : *seats) {
            // This leans on the order of SlotState: whatever comes after NotUnlocked is taken to
            // have a holder.
            if (seat.practiceFieldState <= SlotState::NotUnlocked) continue;
            const int id = seat.characterID;
            const CharacterDbData::RowPtr row = clan.ownedCharacterData.Find(id);
            Demand(row != nullptr, "a seat of {} is held by {}, who is no disciple", EnumName(seat.facilityType), id);
            // The insertion fails when the id is already in the set.
            Demand(seated.insert(id).second, "disciple {} has two seats", id);
        }
    }
    for (const auto& row : clan.ownedCharacterData.characterList) {
        using enum CharacterStateID;
        const CharacterStateID state = row->characterStateId;
        // Works both ways: a seated disciple must be in one of the three states, and one in such a
        // state must have a seat. Someone seated who wanders fails, and so does someone who reads
        // without a seat.
        Demand(seated.contains(row->id) == (state == Practice || state == Reading || state == Patrol),
               "disciple {} has {} seat in the state {}", row->id, seated.contains(row->id) ? "a" : "no",
               EnumName(state));
    }
}

/// Whatever a kill or damage cost, the preferences say what the save says was given.
void AuditGiven(const GivenData& given) {
    const Brask::SignState& week = SignSystemMgr::S().weekSignState();
    // Without a stored index this gives -1, which agrees only with a save that has -1 too.
    const int index = Preferences::GetInt(week.indexKey(), -1);
    const std::string day = Preferences::GetString(week.dayKey());
    Demand(index == given.signInIndex && day == given.signInDay,
           "day {} was signed on \"{}\", where the preferences say day {} on \"{}\"", given.signInIndex,
           given.signInDay, index, day);
    const bool gift = Preferences::GetInt(GameplayMgr::FIRST_GIFT_KEY) == 1;
    Demand(gift == given.firstGift, "the first gift was {}given, where the preferences say otherwise",
           given.firstGift ? "" : "not ");
}

} // namespace

void AuditSave() {
    const ClanData& clan = Clan();
    AuditPurse(Player());
    AuditStock(clan.GetPropList());
    AuditStock(clan.GetHerbList());
    AuditStock(clan.GetkungfuDBDataList());
    AuditStock(clan.GetArmsDBDataList());
    AuditStock(clan.GetArmorDBDataList());
    AuditFacilities(clan);
    AuditDisciples(clan);
    // Comes after AuditDisciples, which has made sure that ids are unique, so a seat's id can mean
    // only one disciple.
    AuditSeats(clan);
    AuditGiven(Require(Require(GameDataMgr::S().GetGameData()).givenData));
}

std::string StillAtWork() {
    for (const auto& disciple : MainGameMgr::S().characterMgr()->CharacterControllerList()) {
        const CharacterStateID state = disciple->CurState();
        // Wandering and patrolling do not count as work that has an end, so waiting for them would
        // be in vain.
        if (state == CharacterStateID::Wander || state == CharacterStateID::Patrol) continue;
        // The nodes call for hands again and again, and a task holds its party until the player comes for the reward.
        if (state == CharacterStateID::CollectRes || disciple->CurTask()) continue;
        return fmt::format("disciple {} ({})", disciple->CharacterId(), EnumName(state));
    }
    // The empty text is what ends the wait in LeaveAlone.
    return "";
}
