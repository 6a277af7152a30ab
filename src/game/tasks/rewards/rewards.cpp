/*
 * Defines what each kind of reward is called, which sprite it has and what granting it changes.
 * The three public methods fetch the kind's set of functions and call one of them with the
 * reward's key, so the reward classes hold nothing but data. Grants end up in the inventory, in
 * the player's food or coins, or in a disciple's experience. A new kind needs a case here as well
 * as in RewardMgr.
 */
#include "game/tasks/rewards/rewards.h"

#include "framework/data/language/tr.h"
#include "game/disciples/character_mgr.h"
#include "game/disciples/world/character_controller.h"
#include "game/facilities/inventory/inventory_mgr.h"
#include "game/shell/audio/audio_manager.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "game/shell/save/game_data_mgr.h"
#include "game/tables/equipment_table.h"
#include "game/tables/kungfu_tables.h"

namespace Moxhaven::Game {

namespace {

/// What a kind of reward is called and looks like, and how it is granted, by the key of its thing.
struct Kind {
    // These are plain function pointers, so they take free functions or lambdas without captures;
    // whatever a function needs must come in through its parameters.
    std::string (*name)(int id);
    std::string (*sprite)(int id);
    // The amount already includes the bonus.
    void (*grant)(int id, int amount);
};

// The common way in for props, armor, arms, scrolls and herbs; the other kinds bypass the
// inventory.
void Store(const ItemBase& item, int amount) {
    MainGameMgr::S().inventoryMgr()->AddItem(item, amount);
}

// May find nobody, so both experience grants test the result before using it.
Ref<CharacterController> FindDisciple(int id) {
    return MainGameMgr::S().characterMgr()->GetCharacterController(id);
}

// Serves the tables whose rows have a Name field; a missing row gives an empty string. Prop rows
// spell the field `name`, which is why Item brings its own lambda.
template <class Row>
std::string NameOf(const Row* row) {
    return row ? Tr(row->Name) : std::string();
}

// Armor and arms share one table, so this serves both.
std::string EquipmentName(int id) {
    return NameOf(TDEquipmentConfigTable::GetEquipmentInfo(id));
}

// The parameter is there only to fit the signature that Kind asks for.
std::string NoSprite(int /*id*/) {
    return {};
}

Kind KindOf(RewardItemType type) {
    using enum RewardItemType;
    // Each case returns, so the throw at the end is met only by a value outside the enum.
    // RewardMgr answers such a value with null, so no reward made there gets that far.
    switch (type) {
    case Item:
        return {[](int id) {
                    const PropConfigInfo* row = TDItemConfigTable::GetPropConfigInfo(id);
                    return row ? Tr(row->name) : std::string();
                },
                TDItemConfigTable::GetIconName,
                [](int id, int amount) {
                    Store(PropItem(RawMaterial(id)), amount);
                    // Only this kind plays a sound when granted, picked by the item's id.
                    AudioManager::S().PlayCollectSound(id);
                }};
    case Armor:
        // A reward carries no class of its own, so Step::One is fixed here, and likewise for arms.
        return {EquipmentName, TDEquipmentConfigTable::GetIconName,
                [](int id, int amount) { Store(ArmorItem(ArmorType(id), Step::One), amount); }};
    case Arms:
        return {EquipmentName, TDEquipmentConfigTable::GetIconName,
                [](int id, int amount) { Store(ArmsItem(ArmsType(id), Step::One), amount); }};
    case Kongfu:
        return {[](int id) { return NameOf(TDKongfuConfigTable::GetKungfuConfigInfo(KungfuType(id))); },
                [](int id) { return TDKongfuConfigTable::GetIconName(KungfuType(id)); },
                [](int id, int amount) { Store(KungfuItem(KungfuType(id)), amount); }};
    // Medicine rewards are herbs throughout: the name, the icon and the stored item all come from
    // the herb's id.
    case Medicine:
        return {[](int id) { return NameOf(TDHerbConfigTable::GetHerbById(id)); },
                TDHerbConfigTable::GetHerbIconNameById,
                [](int id, int amount) { Store(HerbItem(HerbType(id)), amount); }};
    // Food has no key, so the id is ignored and the amount goes straight to the player's stock.
    // Coins work the same way.
    case Food:
        return {[](int) { return Tr("食物"); }, [](int) { return std::string("Baozi"); },
                [](int, int amount) { Player().AddFoodNum(amount); }};
    case Coin:
        return {[](int) { return Tr("金钱"); }, [](int) { return std::string("Coin"); },
                [](int, int amount) { Player().AddCoinNum(amount); }};
    // Here the id is a disciple's. The name is the same for everyone, so it does not tell who
    // gains.
    case Exp_Role:
        return {[](int) { return Tr("弟子经验"); }, NoSprite,
                [](int id, int amount) {
                    // If the disciple is gone, the experience is dropped without an error.
                    if (const auto disciple = FindDisciple(id)) disciple->AddExp(amount);
                }};
    case Exp_Kongfu:
        return {[](int) { return Tr("功夫经验"); }, NoSprite,
                [](int id, int amount) {
                    // The whole amount goes to the model, which distributes it; no single kungfu
                    // is chosen here.
                    if (const auto disciple = FindDisciple(id))
                        disciple->characterModel().DistributionKungfuExp(amount);
                }};
    }
    throw std::out_of_range("RewardItemType " + std::to_string(static_cast<int>(type)));
}

} // namespace

void RewardBase::AcceptReward(int bonus) const {
    // A count of 3 with a bonus of 2 grants 6. Food and coins have no key and get 0, which their
    // functions ignore.
    KindOf(m_RewardItem).grant(m_KeyID.value_or(0), bonus * m_Count);
}

std::string RewardBase::RewardName() const {
    return KindOf(m_RewardItem).name(m_KeyID.value_or(0));
}

std::string RewardBase::SpriteName() const {
    // For a scroll this is the emblem alone, so drawing one takes RewardIcon to add the cover.
    return KindOf(m_RewardItem).sprite(m_KeyID.value_or(0));
}

} // namespace Moxhaven::Game
