/*
 * Runs test actions from a table that ties a key to a function. `Update` first asks `AreLive`,
 * then walks `kKeys` and calls the action of a pressed key, holding back flagged rows until
 * `MainGameMgr` is initialised. A new shortcut needs only a new row.
 */
#include "game/shell/input/developer_keys.h"

#include "engine/input/input.h"
#include "framework/data/app/app_config.h"
#include "framework/runtime/events/event_system.h"
#include "game/disciples/character_mgr.h"
#include "game/facilities/inventory/inventory_mgr.h"
#include "game/model/event_id.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "game/shell/save/game_data_mgr.h"
#include "game/tasks/rewards/reward_panel.h"

namespace Moxhaven::Game {
namespace {

// Reaches the inventory through `MainGameMgr`, so a row whose action ends up here must set
// `needsManagers`.
void Give(const ItemBase& item, int count) {
    MainGameMgr::S().inventoryMgr()->AddItem(item, count);
}

void GiveTokens() {
    for (const RawMaterial token : {RawMaterial::SilverToken, RawMaterial::GoldenToken}) Give(PropItem(token), 1);
}

void GiveHerbs() {
    for (int id = 101; id <= 104; ++id) Give(HerbItem(static_cast<HerbType>(id)), 1);
}

void GiveMaterials() {
    // Both ends are included, so this gives 21 materials, 5000 of each. The numbers are cast
    // without a check and must stay in step with the enum.
    for (int id = 1001; id <= 1021; ++id) Give(PropItem(static_cast<RawMaterial>(id)), 5000);
    for (const int id : {2002, 3001, 3002, 3003, 3101, 3102}) Give(PropItem(static_cast<RawMaterial>(id)), 5000);
}

void GiveEquipment() {
    // An entry gives two armours and two arms, so the five entries add 20 pieces.
    for (const Step step : {Step::Eight, Step::Four, Step::Seven, Step::Nine, Step::Eight}) {
        for (const ArmorType armor : {ArmorType::ZiTenJia, ArmorType::YinYeJia}) Give(ArmorItem(armor, step), 1);
        for (const ArmsType arms : {ArmsType::MengGuBaoDao, ArmsType::DaGouBang}) Give(ArmsItem(arms, step), 1);
    }
}

void RaiseFiveDisciples() {
    for (int id = 0; id < 5; ++id) MainGameMgr::S().characterMgr()->AddCharacterLevel(id, 50);
}

// Raises disciple 0 by 500 levels and adds two each of ten kungfu items.
void MakeAMaster() {
    MainGameMgr::S().characterMgr()->AddCharacterLevel(0, 500);
    for (int id = 1001; id <= 1010; ++id) Give(KungfuItem(static_cast<KungfuType>(id)), 2);
}

void ShowAReward() {
    RewardPanel::Show({std::make_shared<ArmsReward>(101, 1)});
}

// A plain function pointer takes both the functions above and lambdas without captures, and lets
// the table be `constexpr`.
struct Key {
    KeyCode code;
    void (*action)();
    bool needsManagers = false;
};

constexpr Key kKeys[] = {
    {KeyCode::W, [] { EventSystem::S().Send(EventID::OnChallengeSystemTrigger_IntroduceTrigger); }},
    {KeyCode::R, GiveTokens, true},
    {KeyCode::A, GiveHerbs, true},
    {KeyCode::T, GiveMaterials, true},
    {KeyCode::H, GiveEquipment, true},
    {KeyCode::Y, [] { Player().AddCoinNum(50000); }},
    {KeyCode::F, RaiseFiveDisciples, true},
    {KeyCode::G, MakeAMaster, true},
    {KeyCode::Z, [] { Player().AddFoodNum(1); }},
    {KeyCode::C, [] { Player().ReduceFoodNum(2); }},
    {KeyCode::X, [] { Player().ReduceFoodNum(1); }},
    {KeyCode::V, ShowAReward, true},
    {KeyCode::Q, [] { EventSystem::S().Send(EventID::OnBattleSuccessed); }},
    {KeyCode::E, [] { EventSystem::S().Send(EventID::OnBattleFailed); }},
};

} // namespace

// `InputModule` asks this too, so the function keys obey the same rule as the letters.
bool DeveloperKeys::AreLive() {
    return AppConfig::S().appMode != APP_MODE::ReleaseMode && !Input::textInputField();
}

void DeveloperKeys::Update() {
    if (!AreLive()) return;
    for (const Key& key : kKeys) {
        // Unflagged rows can already run while the preloaders are working, since `GameplayMgr`
        // calls this as soon as its own loading is finished.
        if (Input::GetKeyDown(key.code) && (!key.needsManagers || MainGameMgr::S().isInited())) key.action();
    }
}

} // namespace Moxhaven::Game
