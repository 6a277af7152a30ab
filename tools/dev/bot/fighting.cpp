#include "dev/bot/chores.h"
#include "game/model/choosing/disciple_cell.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "game/tables/system_config_table.h"
#include "game/tables/task_tables.h"
#include "game/tasks/bulletin/common_task_mgr.h"

namespace Bot {

namespace {

/// Starts the battle that `SendDisciplesPanel` has a party for, and says whether it was won.
bool Fight(Hands& hands) {
    constexpr double kLongestBattle = 60;
    hands.Tap("SendDisciplesPanel/AcceptBtn");
    hands.WaitFor("CombatInterfacePanel");
    for (double waited = 0; waited < kLongestBattle && !Hands::Sees("CombatSettlementPanel"); waited += 1.5)
        hands.Wait(1.5);
    return Hands::Sees("CombatSettlementPanel/Font1");
}

/// Kungfu grows only in battle, so tasks too are for the team.
void PickParty(Hands& hands, const CommonTaskItemInfo& task) {
    hands.Tap("SendDisciplesPanel/DiscipleItem/Btn");
    // A lesson that begins between two taps can take the cells away and draw them anew, so each tap looks at the
    // list afresh.
    const auto nextTap = [&]() -> Ref<DiscipleCell> {
        std::vector<Ref<DiscipleCell>> cells;
        for (const Ref<Node>& node : hands.WaitFor("ChallengeChooseDisciple/ChoosePanelDisciple"))
            if (const auto cell = node->GetComponent<DiscipleCell>()) cells.push_back(cell);
        std::ranges::stable_sort(cells, {}, [](const Ref<DiscipleCell>& cell) {
            const CharacterItem& one = *cell->disciple();
            return IsInTeam(one) ? std::pair(0, one.atkValue) : std::pair(1, -one.atkValue);
        });
        // From the back, so that those who are not wanted make room first.
        for (auto index = std::ssize(cells); index-- > 0;)
            if (cells[index]->IsSelected() != (index < task.characterAmount)) return cells[index];
        return {};
    };
    constexpr int kMostTaps = 50;
    for (int taps = 0; taps < kMostTaps; ++taps) {
        const Ref<DiscipleCell> cell = nextTap();
        if (!cell) break;
        hands.Tap(&cell->node(), "Btn");
    }
    hands.Tap("ChallengeChooseDisciple/ConfirmBtn");
}

bool HasPartyFor(const CommonTaskItemInfo& task) {
    const auto qualifies = [&](const CharacterItemPtr& one) { return one->level >= task.characterLevelRequired; };
    return std::ranges::count_if(Disciples(), qualifies) >= task.characterAmount;
}

} // namespace

bool Challenge(Sitting& sitting) {
    constexpr double kDaring = 0.9; // The share of the recommended force that is worth a try.
    const LevelConfigInfo* level = NextChallenge();
    if (!level || std::ssize(Team()) < kTeamSize) return false;
    if (LobbyLevel() < TDSystemConfigTable::GetLobbyLevelRequired(GameFunctionSystem::SysChallenge)) return false;
    if (BestForce(kTeamSize) < kDaring * static_cast<double>(level->recommendAtkValue)) return false;
    if (!sitting.IsFirstTry("challenge " + std::to_string(level->level))) return false;

    const std::string clan(EnumName(TDChapterConfigTable::GetChapterConfigInfo(level->chapterId)->clanType));
    const int station = level->level - TDLevelConfigTable::GetLevelId(level->chapterId, 0) + 1;
    sitting.hands.Tap("MainMenuPanel/ChallengeBtn");
    sitting.hands.Tap("ChallengePanel/" + clan + "/ChallengeBtn");
    sitting.hands.Tap(clan + "Panel/Level" + std::to_string(station));
    sitting.hands.Tap("IdentifyChallengesPanel/ChallengeBtn");
    sitting.hands.Tap("SendDisciplesPanel/AutoSelectedBtn");
    for (const int herb : HerbsForBattle())
        sitting.hands.Tap("SendDisciplesPanel/" + std::string(EnumName(static_cast<HerbType>(herb))));
    Fight(sitting.hands);
    return true;
}

bool TakeTask(Sitting& sitting) {
    if (sitting.isEnding) return false;
    for (const SimGameTaskPtr& task : MainGameMgr::S().commonTaskMgr()->CurTaskList()) {
        const CommonTaskItemInfo& info = task->info();
        const std::string card = "BulletinBoardItem" + std::to_string(info.id);
        if (!HasPartyFor(info) || !sitting.IsFirstTry(card)) continue;
        sitting.hands.Tap("MainMenuPanel/BulletinBoardBtn");
        sitting.hands.Tap(card + "/FuncBtn");
        sitting.hands.Tap(card + "/GoToBtn");
        PickParty(sitting.hands, info);
        if (Fight(sitting.hands)) sitting.tried.erase(card); // It may be posted again.
        return true;
    }
    return false;
}

} // namespace Bot
