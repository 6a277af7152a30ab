/*
 * Brings visitors in on a timer, lets those who have waited too long leave, and announces how many
 * are present. None comes by the timer until visitors are unlocked, either by the lobby's level or
 * by the OnCreateVisitor event. Whoever is Gone stays in CurrentVisitor until CheckVisitorList
 * takes them out, so each path that may end a visit calls it afterwards.
 */
#include "game/disciples/visitors/visitor_system.h"

#include "engine/scene/time.h"
#include "framework/runtime/core/log.h"
#include "framework/runtime/core/random_helper.h"
#include "framework/runtime/events/event_system.h"
#include "framework/runtime/timing/timer.h"
#include "game/facilities/buildings/facility_mgr.h"
#include "game/facilities/inventory/inventory_mgr.h"
#include "game/model/event_id.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "game/shell/save/game_data_mgr.h"
#include "game/tables/gift_tables.h"
#include "game/tasks/rewards/reward_mgr.h"

namespace Moxhaven::Game {
namespace {

/// Of a pair of building materials, the one that the sect has less of.
RawMaterial Balance(RawMaterial drawn) {
    using enum RawMaterial;
    const InventoryMgr& stock = *MainGameMgr::S().inventoryMgr();
    // With CloudRock drawn, 40 of it in stock and 25 SilverWood, the result is SilverWood. Equal
    // stocks give the wood, and a material in neither pair comes back as drawn.
    for (const auto& [rock, wood] : {std::pair(QingRock, WuWood), std::pair(CloudRock, SilverWood)}) {
        if (drawn == rock || drawn == wood)
            return stock.GetCurrentCountByItemType(rock) < stock.GetCurrentCountByItemType(wood) ? rock : wood;
    }
    return drawn;
}

} // namespace

void Visitor::Update(float dt) {
    // Time runs only for a waiting visitor; in any other state the timer stands still.
    if (state != State::Waiting) return;
    m_DisappearTimer += dt;
    if (m_DisappearTimer < DisAppearVisitorCountdown) return;
    Disappear();
    Log::i("Remove Visitor");
}

void VisitorSystem::Init() {
    EventSystem::S().Register(EventID::OnCreateVisitor, {this, &VisitorSystem::OnCreateVisitor});
    m_CanApperaVisitor = Player().UnlockVisitor;
    // Upgrades matter only while visitors are locked, and UnlockVisitor ends this subscription.
    if (!m_CanApperaVisitor)
        EventSystem::S().Register(EventID::OnEndUpgradeFacility, {this, &VisitorSystem::OnFacilityUpgraded});
}

void VisitorSystem::Update() {
    if (m_CanApperaVisitor) {
        m_AppearVisitorTimer += Time::deltaTime();
        if (m_AppearVisitorTimer >= AppearVisitorCountdown) CreateVisitor();
    }
    // Visitors are removed after the loop, since erasing from the list inside it would invalidate
    // the iteration.
    for (const auto& visitor : CurrentVisitor) visitor->Update(Time::deltaTime());
    CheckVisitorList();
}

void VisitorSystem::OnFacilityUpgraded(int /*key*/, const Args& args) {
    if (args.Get<FacilityType>(0) == FacilityType::Lobby && FacilityMgr::GetLobbyCurLevel() >= m_UnlockLevel)
        UnlockVisitor();
}

void VisitorSystem::OnCreateVisitor() {
    // This works before the unlocking too, but the limits in CreateVisitor still hold.
    CreateVisitor();
    UnlockVisitor();
}

void VisitorSystem::UnlockVisitor() {
    PlayerData& player = Player();
    // The saved flag and the running one are set together: Init reads the first after a restart,
    // Update the second.
    player.UnlockVisitor = m_CanApperaVisitor = true;
    player.SetDataDirty();
    EventSystem::S().UnRegister(EventID::OnEndUpgradeFacility, {this, &VisitorSystem::OnFacilityUpgraded});
}

void VisitorSystem::CreateVisitor() {
    if (Player().visitorCount >= MaxVisitorCountDaily) return;
    if (std::ssize(CurrentVisitor) >= MaxVisitorCount) return;
    // Reset only once both limits are passed. While the list is full the timer stays over its
    // mark, so a visitor can come on the first update with room. A draw that yields no gift still
    // costs a full countdown.
    m_AppearVisitorTimer = 0;

    const auto visitor = std::make_shared<Visitor>();
    visitor->VisitorCfgID = RandomHelper::Range(1, TDVisitorConfigTable::count() + 1);
    visitor->Reward = GetRandomReward(FacilityMgr::GetLobbyCurLevel());
    // Nobody is listed without a gift, as the panel dereferences it on opening.
    if (!visitor->Reward) return;
    CurrentVisitor.push_back(visitor);
    CheckMainPanelBtn();
}

RewardPtr VisitorSystem::GetRandomReward(int lobbyLevel) {
    const TDVisitorRewardConfig* row = TDVisitorRewardConfigTable::DrawReward(lobbyLevel);
    std::optional<RewardEntry> entry = row ? RewardEntry::Parse(row->reward) : std::nullopt;
    // Null when no row is drawn for this lobby level or its text does not parse.
    if (!entry) return nullptr;
    // Only an Item's id is read as a RawMaterial. The swap changes the id alone, so the amount
    // stays as the row gave it.
    if (entry->type == RewardItemType::Item) entry->id = static_cast<int>(Balance(static_cast<RawMaterial>(entry->id)));
    return RewardMgr::S().GetRewardBase(*entry);
}

void VisitorSystem::ShowInPanel(Visitor& visitor) {
    visitor.ShowInPanel();
    CheckVisitorList();
}

void VisitorSystem::Disappear(Visitor& visitor) {
    visitor.Disappear();
    CheckVisitorList();
}

void VisitorSystem::CheckVisitorList() {
    // This runs on every update, so it announces only when somebody was really removed; otherwise
    // each frame would post a timer.
    if (std::erase_if(CurrentVisitor, [](const auto& visitor) { return visitor->state == Visitor::State::Gone; }) > 0)
        CheckMainPanelBtn();
}

void VisitorSystem::CheckMainPanelBtn() {
    // Counted when it is sent: someone else may have left by then.
    const auto announce = [this] {
        EventSystem::S().Send(EventID::OnCheckVisitorBtn, static_cast<int>(CurrentVisitor.size()));
    };
    // Each change posts its own send. If two of three visitors leave 0.2 seconds apart, both sends
    // report 1.
    Timer::S().Post2Really({this, announce}, 0.5f);
}

} // namespace Moxhaven::Game
