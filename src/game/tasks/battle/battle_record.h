#pragma once

#include "engine/ui/scroll_view.h"
#include "game/model/battle_types.h"
#include "game/model/enemy_config.h"

namespace Moxhaven::Game {

/// The commentary that scrolls past under a battle. It tells of no real blow: lines and names are drawn at random.
class BattleRecord : public Component {
    COMPONENT(BattleRecord, Component)

public:
    /// Writes a line now, and another every two or three seconds.
    void Begin(std::vector<EnemyConfig> enemies);
    /// Writes the closing line, and no more.
    void End(const std::string& winner, const std::string& loser);

private:
    Routine BattleTextCounDown();
    void Shout(BattleText kind);
    void CreateBattleText(BattleText kind, const std::string& first, const std::string& second);

    Ref<ScrollView> m_ScrollRect;
    Ref<Node> m_MatchRecordTra, m_MatchRecordItem;
    std::vector<EnemyConfig> m_EnemyCharacterList;

    FIELDS(m_ScrollRect, m_MatchRecordTra, m_MatchRecordItem)
};

} // namespace Moxhaven::Game
