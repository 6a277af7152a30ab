/*
 * Writes running commentary into a scroll view while a battle lasts. A routine wakes at random
 * intervals, draws one fighter from each side and a kind of phrase, and passes both names to the
 * step that adds a line and scrolls to it. The closing line takes that same last step, but with
 * names given by the caller.
 */
#include "game/tasks/battle/battle_record.h"

#include "base/random.h"
#include "engine/animation/tween.h"
#include "engine/ui/widgets.h"
#include "framework/data/language/tr.h"
#include "game/disciples/world/character_controller.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "game/tables/battle_tables.h"
#include "game/tasks/battle/battle_field_mgr.h"

namespace Moxhaven::Game {

namespace {

constexpr float kScrollSeconds = 0.6f;

std::string Inked(std::string_view color, const std::string& name) {
    return Concat("<color=", color, ">", name, "</color>");
}

} // namespace

void BattleRecord::Begin(std::vector<EnemyConfig> enemies) {
    m_EnemyCharacterList = std::move(enemies);
    // A second call must not leave an earlier loop running, or two would write side by side.
    StopAllRoutines();
    StartRoutine(BattleTextCounDown());
}

void BattleRecord::End(const std::string& winner, const std::string& loser) {
    StopAllRoutines();
    CreateBattleText(BattleText::End, winner, loser);
}

Routine BattleRecord::BattleTextCounDown() {
    Shout(BattleText::Battle);
    while (true) {
        co_await WaitSeconds(static_cast<float>(Random::Range(2, 4)));
        // The upper bound is left out of the draw, so 7, 8 and 9 of the ten values give talk:
        // three lines in ten.
        Shout(Random::Range(0, 10) > 6 ? BattleText::Talk : BattleText::Battle);
    }
}

void BattleRecord::Shout(BattleText kind) {
    const BattleFieldMgr::Fighters& fighters = MainGameMgr::S().battleFieldMgr()->OurCharacterList();
    if (fighters.empty() || m_EnemyCharacterList.empty()) return;
    const CharacterItemPtr disciple = Random::Pick(fighters)->characterModel().characterItem();
    const EnemyInfo* enemy = BattleFieldMgr::GetEnemyInfo(Random::Pick(m_EnemyCharacterList).ConfigId);
    if (!enemy) return;

    std::string first = Inked("#1f7358", disciple->ShownName()),
                second = Inked("#b5372a", Tr(enemy->GetNameForRandom()));
    // The colours are already in the strings, so each name keeps its side's colour whichever comes
    // first.
    if (Random::Range(0, 2) == 1) std::swap(first, second);
    CreateBattleText(kind, first, second);
}

void BattleRecord::CreateBattleText(BattleText kind, const std::string& first, const std::string& second) {
    const std::vector<const BattleTextConfig*> lines = TDBattleWordsTable::GetBattleTextForType(kind);
    if (lines.empty()) return;
    const Ref<Node> line = Instantiate(*m_MatchRecordItem, m_MatchRecordTra.get());
    line->SetActive(true);
    line->GetComponentInChildren<Text>()->SetText(Tr(Random::Pick(lines)->BattleWorlds, first, second));

    ScrollView* view = m_ScrollRect.get();
    // Two scrolls on one view would both set its position, so the earlier one is ended first.
    Tween::KillAll(view);
    Tween::To(
        view, [view] { return view->verticalNormalizedPosition(); },
        [view](float position) { view->SetVerticalNormalizedPosition(position); }, 0.0f, kScrollSeconds);
}

} // namespace Moxhaven::Game
