#include "game/shell/input/developer_keys.h"

#include "engine/input/input.h"
#include "framework/data/app/app_config.h"
#include "framework/runtime/events/event_system.h"
#include "game/model/event_id.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "game/shell/save/game_data_mgr.h"

namespace Moxhaven::Game {
namespace {

PlayerData& Player() {
    return GameDataMgr::S().GetPlayerData();
}

struct Key {
    KeyCode code;
    void (*action)();
    bool needsManagers = false;
};

// LATER shell: the keys R A T H F G V
constexpr Key kKeys[] = {
    {KeyCode::W, [] { EventSystem::S().Send(EventID::OnChallengeSystemTrigger_IntroduceTrigger); }},
    {KeyCode::Y, [] { Player().AddCoinNum(50000); }},
    {KeyCode::Z, [] { Player().AddFoodNum(1); }},
    {KeyCode::C, [] { Player().ReduceFoodNum(2); }},
    {KeyCode::X, [] { Player().ReduceFoodNum(1); }},
    {KeyCode::Q, [] { EventSystem::S().Send(EventID::OnBattleSuccessed); }},
    {KeyCode::E, [] { EventSystem::S().Send(EventID::OnBattleFailed); }},
};

} // namespace

bool DeveloperKeys::AreLive() {
    return AppConfig::S().appMode != APP_MODE::ReleaseMode && !Input::textInputField();
}

void DeveloperKeys::Update() {
    if (!AreLive()) return;
    for (const Key& key : kKeys) {
        if (Input::GetKeyDown(key.code) && (!key.needsManagers || MainGameMgr::S().isInited())) key.action();
    }
}

} // namespace Moxhaven::Game
