/*
 * Fills one row with a disciple's name, portrait, progress towards the next level and experience
 * gained.
 */
#include "game/tasks/rewards/reward_info_item.h"

#include "framework/ui/panels/abstract_page.h"
#include "game/disciples/world/character_controller.h"

namespace Moxhaven::Game {

void RewardIInfoItem::OnInit(const CharacterController& disciple, int grantedExp, AbstractPage& panel) {
    const CharacterItem& record = Require(disciple.characterModel().characterItem());
    const int need = disciple.GetExpLevelUpNeed();
    m_DiscipleName->SetText(record.ShownName());
    m_DisciplePhoto->SetSprite(panel.FindSprite(record.GetHeadSpriteName()));
    // With 30 of 120 points the bar stands at 0.25; without the casts, integer division would give
    // 0. A need of zero or less shows a full bar and avoids the division.
    m_ExpProportion->SetValue(need > 0 ? static_cast<float>(disciple.GetCurExp()) / static_cast<float>(need) : 1);
    m_ExpCont->SetText("+" + std::to_string(grantedExp));
}

} // namespace Moxhaven::Game
