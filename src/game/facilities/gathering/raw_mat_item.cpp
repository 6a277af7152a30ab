#include "game/facilities/gathering/raw_mat_item.h"

#include "base/random.h"
#include "framework/data/language/tr.h"
#include "framework/runtime/core/log.h"
#include "framework/runtime/timing/play_clock.h"
#include "framework/ui/manager/ui_mgr.h"
#include "framework/ui/messages/float_message.h"
#include "game/disciples/character_mgr.h"
#include "game/disciples/world/character_controller.h"
#include "game/disciples/world/ground_spots.h"
#include "game/facilities/buildings/facility_mgr.h"
#include "game/facilities/work/errand_food.h"
#include "game/model/event_id.h"
#include "game/model/saved/clan_data.h"
#include "game/model/ui_id.h"
#include "game/shell/gameplay/gameplay_mgr.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "game/shell/save/game_data_mgr.h"
#include "game/tables/gathering_tables.h"
#include "guide/engine/guide_mgr.h"

namespace Moxhaven::Game {

namespace {

// The tutorial's two lessons in fetching, and the one that explains food.
constexpr int kFirstFetchGuide = 31, kSecondFetchGuide = 14, kFoodGuide = 32;
/// The seconds that the player has to look round after coming back to the game.
constexpr double kGraceAfterResume = 5;

/// The player is about to choose who takes a seat, and nobody should be snatched away meanwhile.
bool IsSeatPanelOpen() {
    return UIMgr::S().FindPanel(UIID::KongfuLibraryPanel) || UIMgr::S().FindPanel(UIID::PracticeFieldPanel);
}

} // namespace

void RawMatItem::OnInit() {
    HideBubble();
    m_LastShowBubbleTime = DateTime::ParseOrMin(Clan().GetLastShowBubbleTime(collectedObjType));
    m_WorkConfigItem = TDWorkTable::GetWorkConfigItem(collectedObjType);
    if (!m_WorkConfigItem) return Log::e("Work config item is null: {0}", collectedObjType);
    RegisterEvents();
}

void RawMatItem::RegisterEvents() {
    for (const EventID id : {EventID::OnTaskObjCollected, EventID::OnShowWorkBubble})
        EventSystem::S().Register(id, {this, &RawMatItem::HandleEvent});
}

void RawMatItem::HandleEvent(int key, const Args& param) {
    if (param.Get<CollectedObjType>(0) != collectedObjType) return;
    if (static_cast<EventID>(key) == EventID::OnShowWorkBubble) return ShowBubble();
    m_LastShowBubbleTime = PlayClock::Now();
    ResetData();
}

bool RawMatItem::CheckUnlocked() const {
    return m_WorkConfigItem && FacilityMgr::IsFacilityUnlocked(FacilityType::Lobby) &&
           FacilityMgr::GetLobbyCurLevel() >= m_WorkConfigItem->unlockHomeLevel;
}

void RawMatItem::Refresh() {
    if (!CheckUnlocked() || m_IsWorking || m_IsCharacterCollected) return;
    // A stamp from before the clock was set back would keep the node barren until that date came round again.
    if (SecondsSinceStamp() < -m_WorkConfigItem->workTime) PostponeByWorkTime();

    if (bubble->activeSelf()) {
        if (MaySendByItself()) AutoSelectCharacter();
    } else if (SecondsSinceStamp() > m_WorkConfigItem->workInterval) {
        ShowBubble();
    }
}

void RawMatItem::ShowBubble() {
    if (bubble->activeSelf()) return;
    bubble->SetActive(true);
    PostponeByWorkTime();
    Clan().SetLastShowBubbleTime(collectedObjType, m_LastShowBubbleTime);
}

void RawMatItem::OnClicked() {
    const auto isFinished = GuideMgr::IsGuideFinish;
    if (!ErrandFood::IsFoodEnough() && isFinished(kFirstFetchGuide) && isFinished(kSecondFetchGuide)) {
        FloatMessage::S().ShowMsg(Tr("食物不足"));
        if (!isFinished(kFoodGuide)) EventSystem::S().Send(EventID::OnFoodNotEnoughTrigger_IntroduceTrigger);
    } else if (!SelectIdleCharacterToCollectRes(true)) {
        FloatMessage::S().ShowMsg(Tr("无空闲弟子"));
    }
}

bool RawMatItem::MaySendByItself() const {
    return SecondsSinceStamp() > m_WorkConfigItem->waitingTime && !IsSeatPanelOpen() &&
           std::abs((PlayClock::Now() - GameplayMgr::resumeTime).TotalSeconds()) > kGraceAfterResume;
}

void RawMatItem::AutoSelectCharacter() {
    if (ErrandFood::IsFoodEnough())
        SelectIdleCharacterToCollectRes(false);
    else
        PostponeByWorkTime();
}

Ref<CharacterController> RawMatItem::SelectIdleCharacterToCollectRes(bool manual) {
    const auto disciples = MainGameMgr::S().characterMgr()->CharacterControllerList();
    const auto idle = std::ranges::find_if(disciples, [](const auto& one) { return one->characterModel().IsIdle(); });
    if (idle == disciples.end()) return nullptr;

    const Ref<CharacterController>& disciple = *idle;
    disciple->SetCollectObjType(collectedObjType);
    disciple->ManualSelectedToCollectObj = manual;
    disciple->SetState(CharacterStateID::CollectRes, FacilityType::None);

    HideBubble();
    m_IsWorking = m_IsCharacterCollected = true;
    ErrandFood::Take();
    return disciple;
}

Vec3 RawMatItem::GetRandomCollectPos() const {
    // One that nobody stands at or is on the way to, so that two at work do not swing their tools through each other;
    // the first when all are taken, which leaves the game's chance as it was.
    std::vector<Ref<Node>> free;
    std::ranges::copy_if(collectPos, std::back_inserter(free),
                         [](const Ref<Node>& place) { return !IsTaken(place->position().xy()); });
    return (free.empty() ? collectPos.at(0) : Random::Pick(free))->position();
}

void RawMatItem::PostponeByWorkTime() {
    m_LastShowBubbleTime = PlayClock::Now().AddSeconds(m_WorkConfigItem->workTime);
}

double RawMatItem::SecondsSinceStamp() const {
    return (PlayClock::Now() - m_LastShowBubbleTime).TotalSeconds();
}

} // namespace Moxhaven::Game
