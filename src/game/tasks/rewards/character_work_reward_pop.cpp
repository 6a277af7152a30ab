/*
 * Shows an icon and a count that float upwards and then vanish. The two public methods differ only
 * in how they choose the icon, and share one rise.
 */
#include "game/tasks/rewards/character_work_reward_pop.h"

#include "engine/animation/tween.h"
#include "framework/runtime/pools/scene_node_pool_mgr.h"
#include "game/shell/assets/sprite_loader.h"
#include "game/tables/goods_tables.h"

namespace Moxhaven::Game {

namespace {
constexpr float kRiseHeight = 2;
}

void CharacterWorkRewardPop::OnGetFacilityWorkReward(FacilityType, int count) {
    Rise("Coin", count);
}

void CharacterWorkRewardPop::OnGetCollectObjWorkReward(RawMaterial collectedObjType, int count) {
    Rise(TDItemConfigTable::GetIconName(static_cast<int>(collectedObjType)), count);
}

void CharacterWorkRewardPop::Rise(const std::string& iconName, int count) {
    m_RewardIcon->SetSprite(SpriteLoader::S().GetSpriteByName(iconName));
    m_RewardNumText->SetText("+" + std::to_string(count));
    const auto recycle = [this] { SceneNodePoolMgr::S().Recycle(&node()); };
    // The move is relative: a pop placed at height 1 ends at 3. Only then may the node be
    // recycled, or it would vanish in mid-rise.
    Tween::MoveBy(node(), {0, kRiseHeight, 0}, m_ExistTime).OnComplete({this, recycle});
}

} // namespace Moxhaven::Game
