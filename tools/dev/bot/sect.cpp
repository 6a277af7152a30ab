/*
 * Answers the bot's questions about the sect from the game's managers and tables, afresh at each
 * call, with nothing kept in between. Disciples gives the ranking that Team and IsInTeam rest on,
 * LevelOf gives the levels that NextStep and LobbyLevel compare, and PassedOf gives the progress
 * behind LevelsPassed and NextChallenge. The managers are reached through MainGameMgr, so the game
 * must be up before these are called.
 */
#include "dev/bot/sect.h"

#include "game/disciples/character_mgr.h"
#include "game/facilities/buildings/facility_mgr.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "game/shell/save/game_data_mgr.h"
#include "game/tasks/challenge/chapter_mgr.h"

#include <numeric>

namespace Bot {

namespace {

int PassedOf(int chapter) {
    // Negative progress counts as none, so it neither lowers the sum in LevelsPassed nor becomes
    // an index in NextChallenge.
    return std::max(MainGameMgr::S().chapterMgr()->GetLevelProgressNumber(chapter), 0);
}

} // namespace

const PlayerData& Player() {
    // The full name is needed: a bare Player() in here would find this very function and call
    // itself without end.
    return Moxhaven::Game::Player();
}

const InventoryMgr& Stock() {
    return *MainGameMgr::S().inventoryMgr();
}

int LobbyLevel() {
    return LevelOf(FacilityType::Lobby);
}

int LevelOf(FacilityType type) {
    return FacilityMgr::IsFacilityUnlocked(type) ? FacilityMgr::GetFacilityCurLevel(type) : 0;
}

std::vector<FacilityType> Facilities() {
    std::vector<FacilityType> types;
    // Relies on the enum's values running without a gap from Lobby to PatrolRoom.
    for (int id = static_cast<int>(FacilityType::Lobby); id <= static_cast<int>(FacilityType::PatrolRoom); ++id)
        types.push_back(static_cast<FacilityType>(id));
    return types;
}

const FacilityLevelInfo* NextStep(FacilityType type) {
    if (MainGameMgr::S().facilityMgr()->GetFacilityState(type) == FacilityState::Locked) return nullptr;
    if (LevelOf(type) >= FacilityMgr::GetFacilityMaxLevel(type)) return nullptr;
    const FacilityLevelInfo* step = FacilityLevelInfo::Of(type, LevelOf(type) + 1);
    // At level 3 this looks up the step to 4, and yields it only if the lobby has reached the
    // level that step asks for.
    return step && step->GetNeedLobbyLevel() <= LobbyLevel() ? step : nullptr;
}

std::vector<CharacterItemPtr> Disciples() {
    std::vector<CharacterItemPtr> disciples = MainGameMgr::S().characterMgr()->GetAllCharacterList();
    // The negated id settles ties in favour of the lower id, so the order, and with it the team,
    // does not change from call to call while the numbers stay the same.
    std::ranges::sort(disciples, std::greater(),
                      [](const CharacterItemPtr& one) { return std::tuple(one->quality, one->atkValue, -one->id); });
    return disciples;
}

std::vector<CharacterItemPtr> Team() {
    std::vector<CharacterItemPtr> team = Disciples();
    // Cut down but never padded: with three disciples the team is three, without null entries.
    team.resize(std::min<size_t>(team.size(), kTeamSize));
    return team;
}

bool IsInTeam(const CharacterItem& disciple) {
    return std::ranges::count(Team(), disciple.id, &CharacterItem::id) > 0;
}

bool IsAnyoneFree() {
    return std::ranges::any_of(MainGameMgr::S().characterMgr()->GetAllCharacterList(), &CharacterItem::IsFreeState);
}

double BestForce(int fighters) {
    std::vector<double> forces;
    for (const CharacterItemPtr& one : MainGameMgr::S().characterMgr()->GetAllCharacterList())
        forces.push_back(one->atkValue);
    std::ranges::sort(forces, std::greater());
    // Pads with zeros when there are too few: three disciples asked for five fighters add up to
    // their own three forces.
    forces.resize(fighters);
    return std::reduce(forces.begin(), forces.end());
}

int LevelsPassed() {
    int passed = 0;
    for (const TDChapterConfig* row : TDChapterConfigTable::dataList()) passed += PassedOf(row->chapter);
    return passed;
}

const LevelConfigInfo* NextChallenge() {
    for (const TDChapterConfig* row : TDChapterConfigTable::dataList()) {
        const int passed = PassedOf(row->chapter);
        // The number passed doubles as the index of the next level, counted from 0: with 3 passed,
        // index 3 is asked for. Chapters are tried in the table's order.
        if (passed < TDLevelConfigTable::GetChapterNumber(row->chapter))
            return TDLevelConfigTable::GetLevelConfigInfo(row->chapter,
                                                          TDLevelConfigTable::GetLevelId(row->chapter, passed));
    }
    return nullptr;
}

} // namespace Bot
