/*
 * Turns game events into the first events of guide lessons and keeps lessons back while a battle
 * or a guide panel has the screen. Init ties each event to a handler; the handler tests its
 * condition and then sends the lesson's event or puts it in m_Waiting. That queue is emptied from
 * the front by posted calls, after a panel update, after a finished guide or at launch, and
 * conditions are tested again on the way out. Guide row 20, the warehouse, is the gate for
 * facility lessons and for the catch-up at launch. The handlers also stage the tutorial: they
 * close panels, lock the camera and offer the warehouse site.
 */
#include "guide/game/flow/guide_trigger_event_mgr.h"

#include "engine/host/preferences.h"
#include "framework/runtime/events/engine_event_id.h"
#include "framework/runtime/timing/timer.h"
#include "framework/ui/manager/ui_mgr.h"
#include "game/facilities/buildings/facility_mgr.h"
#include "game/facilities/inventory/inventory_mgr.h"
#include "game/model/define.h"
#include "game/model/saved/clan_data.h"
#include "game/model/ui_id.h"
#include "game/shell/camera/fixed_follow_camera.h"
#include "game/shell/camera/main_camera.h"
#include "game/shell/gameplay/gameplay_mgr.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "game/shell/save/game_data_mgr.h"
#include "game/tables/facility_level_info.h"
#include "guide/engine/guide_mgr.h"

namespace Moxhaven::Game {
namespace {

// Rows of the guide table.
constexpr int kWorkGuide = 18, kWarehouseGuide = 20, kKungfuGuide = 27, kArmsGuide = 28, kChallengeGuide = 29,
              kFirstTripGuide = 31;
// Closing the fighting panel moves the tutorial on only when the event's first argument is this
// number.
constexpr int kTutorialTask = 9001;

using enum EventID;

// What OnCloseAllUIPanelCallBack closes, in this order. The main menu and the panels of
// kGuidePanels are not listed, so a guide's mask or story outlives the sweep.
constexpr UIID kGamePanels[] = {UIID::SignInPanel,
                                UIID::BulletinBoardPanel,
                                UIID::BulletinBoardChooseDisciple,
                                UIID::WarehousePanel,
                                UIID::ItemDetailsPanel,
                                UIID::KitchenPanel,
                                UIID::LobbyPanel,
                                UIID::ConstructionFacilitiesPanel,
                                UIID::SupplementFoodPanel,
                                UIID::DisciplePanel,
                                UIID::DicipleDetailsPanel,
                                UIID::WearableLearningPanel,
                                UIID::LearnKungfuPanel,
                                UIID::ChallengePanel,
                                UIID::ChallengeBattlePanel,
                                UIID::IdentifyChallengesPanel,
                                UIID::SendDisciplesPanel,
                                UIID::ChallengeChooseDisciple,
                                UIID::PracticeFieldPanel,
                                UIID::ChooseDisciplePanel,
                                UIID::RewardPanel,
                                UIID::VisitorPanel,
                                UIID::PromotionPanel,
                                UIID::ForgeHousePanel,
                                UIID::BaicaohuPanel,
                                UIID::LivableRoomPanel,
                                UIID::KongfuLibraryPanel,
                                UIID::KungfuChooseDisciplePanel,
                                UIID::GetDisciplePanel,
                                UIID::UserAccountPanel,
                                UIID::LogPanel};

// One of these being up means that a guide has the screen. A guide panel left out of the list
// would let a second lesson start over it.
constexpr UIID kGuidePanels[] = {UIID::StoryPanel, UIID::StoryWithCircleMaskPanel, UIID::MyGuidePanel,
                                 UIID::MaskClickWorldPanel, UIID::GuideMaskPanel};

/// The lessons that building a facility starts, in the order that the unlock handler names them.
struct FacilityLesson {
    FacilityType facility;
    // Sent to begin the lesson, and also the key under which it waits in the queue.
    EventID start;
    // Row of the guide table; once it is finished, a launch no longer queues the lesson.
    int guide;
};
// Both practice fields name the same event and row 22. With both built at launch, the second finds
// the event queued already, so the lesson waits once.
constexpr FacilityLesson kFacilityLessons[] = {
    {FacilityType::PracticeFieldEast, OnGuideUnlockPracticeField, 22},
    {FacilityType::PracticeFieldWest, OnGuideUnlockPracticeField, 22},
    {FacilityType::KongfuLibrary, OnGuideUnlockKungfuLibrary, 23},
    {FacilityType::ForgeHouse, OnGuideUnlockForgeHouse, 24},
    {FacilityType::Baicaohu, OnGuideUnlockBaicaohu, 21},
};

// A site that is ReadyToUnlock does not count as built.
bool IsBuilt(FacilityType type) {
    return MainGameMgr::S().facilityMgr()->GetFacilityState(type) == FacilityState::Unlocked;
}

/// Whether the lesson that this event starts is still to be had: those on kungfu, arms and challenges wait for what
/// they teach, the others for nothing more.
bool IsDue(EventID start) {
    switch (start) {
    case OnKungFuTrigger_IntroduceTrigger:
        return !GuideMgr::IsGuideFinish(kKungfuGuide) &&
               Clan().ownedCharacterData.IsHaveCharacterLevelGreaterNumber(10) &&
               Clan().inventoryData.IsHaveFreeKungFu();
    case OnArmsTrigger_IntroduceTrigger:
        return !GuideMgr::IsGuideFinish(kArmsGuide) &&
               Clan().ownedCharacterData.IsHaveCharacterLevelGreaterNumber(30) && Clan().inventoryData.IsHaveFreeArms();
    // The preference reads as -1 when nothing is stored, so another stored value rules the lesson
    // out. With that and the guide row open, a lobby at level 2 and 5 characters make it due; 4
    // characters do not.
    case OnChallengeSystemTrigger_IntroduceTrigger:
        return !GuideMgr::IsGuideFinish(kChallengeGuide) &&
               Preferences::GetInt(Define::Is_Enter_Challenge_Panel, -1) == -1 &&
               Clan().GetFacilityLevel(FacilityType::Lobby) >= 2 && Clan().ownedCharacterData.GetCharacterCount() >= 5;
    // Facility lessons were tested before they were queued, so nothing is left to ask. The
    // warehouse has its own path in StartWhatWaited.
    default: return true;
    }
}

void Send(EventID event, const auto&... values) {
    EventSystem::S().Send(event, values...);
}

} // namespace

void GuideTriggerEventMgr::Init() {
    using Mgr = GuideTriggerEventMgr;
    // Handlers come with and without the (int, const Args&) pair, hence the generic parameter.
    // EnumKey takes the ids of both the game's and the engine's event enumerations.
    const auto on = [this](EnumKey event, auto handler) { EventSystem::S().Register(event, {this, handler}); };
    on(OnGuideFirstGetCharacter, &Mgr::StartGuide_Task1);
    on(OnGuideSecondGetCharacter, &Mgr::StartGuide_Task2);
    on(OnStartUnlockFacility, &Mgr::UnlockFacility);
    // Each added item may complete the warehouse's materials, so the test is run again on every
    // one.
    on(OnAddItem, &Mgr::WareHouseGuide);
    on(OnCloseFightingPanel, &Mgr::OnCloseFightingPanelCallBack);
    on(OnCharacterUpLevel, &Mgr::OnCharacterUpLevelCallBack);
    on(OnGetKungFu, &Mgr::CheckIsStartGuideKungFuTrigger);
    on(OnAddArms, &Mgr::CheckIsStartGuideArmorTrigger);
    on(OnUpgradeFacility, &Mgr::OnUpgradeFacilityCallBack);
    on(OnAddCharacterPanelClosed, &Mgr::CheckIsStartChallengeSystemGuide);
    on(OnFinishedClickWuWoodBubbleTrigger, &Mgr::OnFinishedClickWuWoodBubbleTrigger1CallBack);
    on(OnGuideClickTaskDetailsTrigger1, &Mgr::OnGuidClickTaskDetailsTrigger1CallBack);
    on(OnEnterBattle, &Mgr::OnEnterBattleCallBack);
    on(OnExitBattle, &Mgr::OnExitBattleCallBack);
    on(OnCloseAllUIPanel, &Mgr::OnCloseAllUIPanelCallBack);
    on(EngineEventID::OnGuideFinish, &Mgr::OnGuideFinishCallBack);
    // Gives the queue another chance when the panels change, since a guide panel may have been
    // what held it up.
    on(EngineEventID::OnPanelUpdate, &Mgr::PostStartWhatWaited);
    // Once the guides are tracked, which they are as soon as this returns.
    Scene::Post({this, &Mgr::StartWhatIsDue});
}

bool GuideTriggerEventMgr::MayStartGuide() const {
    // A panel that is still being loaded has the screen already.
    const std::vector<EnumKey> guidePanels(std::begin(kGuidePanels), std::end(kGuidePanels));
    // A negative index means that none of the guide panels was found.
    return !m_IsInBattleing && UIMgr::S().FindTopPanel(guidePanels, true) < 0;
}

void GuideTriggerEventMgr::StartLesson(EventID start) {
    // Those that fell due before it go first.
    if (m_Waiting.empty() && MayStartGuide()) return Send(start);
    // A lesson may land here with the screen free, because others are waiting. If the forge house
    // lesson is queued and the Baicaohu one falls due, the posted call takes the forge house
    // first.
    Wait(start);
    PostStartWhatWaited();
}

void GuideTriggerEventMgr::Wait(EventID start) {
    // A lesson that is queued already keeps its place; falling due again does not move it to the
    // back.
    if (std::ranges::find(m_Waiting, start) == m_Waiting.end()) m_Waiting.push_back(start);
}

void GuideTriggerEventMgr::WaitForTheChecks() {
    // Queued without a test, as IsDue decides when they leave the queue. This order is also the
    // order in which they get their turn.
    for (const EventID start : {OnKungFuTrigger_IntroduceTrigger, OnArmsTrigger_IntroduceTrigger,
                                OnChallengeSystemTrigger_IntroduceTrigger}) {
        Wait(start);
    }
}

void GuideTriggerEventMgr::PostStartWhatWaited() {
    // Never inside the call that frees the screen: a guide that lets go of it is still finishing.
    if (!m_Waiting.empty()) Scene::Post({this, &GuideTriggerEventMgr::StartWhatWaited});
}

void GuideTriggerEventMgr::StartWhatWaited() {
    // Asked again on each round: a lesson that has just been sent may have put up a guide panel,
    // and then the rest stay queued.
    while (!m_Waiting.empty() && MayStartGuide()) {
        const EventID start = m_Waiting.front();
        // Taken out before it is sent, because handlers reached by the send may call Wait and
        // change the vector.
        m_Waiting.erase(m_Waiting.begin());
        switch (start) {
        // Goes through the handler, not straight to Send, so the materials are counted again and
        // the site is made ready. If they have been spent meanwhile, the lesson drops out until
        // the next added item.
        case OnGuideUnlockWarehouse: WareHouseGuide(); break;
        default:
            // A lesson that is no longer due is dropped here, and its own event or the next
            // finished guide can bring it back.
            if (IsDue(start)) Send(start);
            break;
        }
    }
}

void GuideTriggerEventMgr::OnGuideFinishCallBack() {
    // Guide flags are stored as the frame ends; a killed game must not find them ahead of its save.
    Scene::AtFrameEnd([] { GameDataMgr::S().Save(); });
    // The save above is wanted after any guide; the lessons below are looked at only when the
    // warehouse guide is over.
    if (!GuideMgr::IsGuideFinish(kWarehouseGuide)) return;
    // What these lessons wait for may have come about while the guide ran, with no event of its own.
    WaitForTheChecks();
    PostStartWhatWaited();
}

// Carries the tutorial over a gap in the beats: the first recruiting beat sends nothing when it
// stops, and the arrival of the character leads on to dialogue 4.
void GuideTriggerEventMgr::StartGuide_Task1() {
    UIMgr::S().ClosePanelAsUIID(UIID::LobbyPanel);
    Send(OnGuideDialog4);
}

// The same bridge after the second recruiting beat, on to dialogue 7.
void GuideTriggerEventMgr::StartGuide_Task2() {
    UIMgr::S().ClosePanelAsUIID(UIID::LobbyPanel);
    Send(OnGuideDialog7);
}

void GuideTriggerEventMgr::UnlockFacility(int, const Args& args) {
    // A facility unlocked before the warehouse guide is finished starts nothing here. If it is
    // built, StartWhatIsDue picks its lesson up at a later launch.
    if (args.empty() || !GuideMgr::IsGuideFinish(kWarehouseGuide)) return;
    switch (args.Get<FacilityType>(0)) {
    case FacilityType::PracticeFieldEast:
        // The two fields share one lesson, so only the first to be built starts it: with the west
        // field standing, the east one is passed over.
        if (!IsBuilt(FacilityType::PracticeFieldWest)) StartLesson(OnGuideUnlockPracticeField);
        break;
    case FacilityType::PracticeFieldWest:
        if (!IsBuilt(FacilityType::PracticeFieldEast)) StartLesson(OnGuideUnlockPracticeField);
        break;
    case FacilityType::KongfuLibrary: StartLesson(OnGuideUnlockKungfuLibrary); break;
    case FacilityType::ForgeHouse: StartLesson(OnGuideUnlockForgeHouse); break;
    case FacilityType::Baicaohu: StartLesson(OnGuideUnlockBaicaohu); break;
    default: break;
    }
}

bool GuideTriggerEventMgr::OfferWarehouse() {
    // The costs of level 1 are the materials to be held. Without that row the offer is refused.
    const FacilityLevelInfo* level = FacilityLevelInfo::Of(FacilityType::Warehouse, 1);
    if (!level) {
        Log::e("The warehouse has no level 1");
        return false;
    }
    // Still a yes, because the warehouse beat ignores its event when this returns false.
    if (IsBuilt(FacilityType::Warehouse)) return true;
    for (const CostItem& cost : level->GetUpgradeResCosts()) {
        // Holding exactly the cost is enough: for a cost of 5, 5 passes and 4 fails. Nothing is
        // taken from the inventory here.
        if (MainGameMgr::S().inventoryMgr()->GetRawMaterialNumberForID(cost.itemId) < cost.value) return false;
    }
    // May run twice for one lesson, first from WareHouseGuide and then from the beat that its
    // event reaches; the second run sets the same state.
    MainGameMgr::S().facilityMgr()->SetFacilityState(FacilityType::Warehouse, FacilityState::ReadyToUnlock);
    return true;
}

void GuideTriggerEventMgr::WareHouseGuide() {
    // The lesson belongs between two guides: row 18 must be finished and row 20 not yet.
    if (!GuideMgr::IsGuideFinish(kWorkGuide) || GuideMgr::IsGuideFinish(kWarehouseGuide)) return;
    // The site is made ready only as the lesson starts.
    if (!MayStartGuide()) return Wait(OnGuideUnlockWarehouse);
    // With materials short, nothing is sent or queued, and the next added item asks again.
    if (OfferWarehouse()) Send(OnGuideUnlockWarehouse);
}

void GuideTriggerEventMgr::CheckIsStartGuideKungFuTrigger() {
    // Tested before queueing, so a lesson that is not due does not hold up others.
    if (IsDue(OnKungFuTrigger_IntroduceTrigger)) StartLesson(OnKungFuTrigger_IntroduceTrigger);
}

void GuideTriggerEventMgr::CheckIsStartGuideArmorTrigger() {
    if (IsDue(OnArmsTrigger_IntroduceTrigger)) StartLesson(OnArmsTrigger_IntroduceTrigger);
}

// Reached when the add-character panel closes and when the lobby is upgraded, the two numbers that
// its check compares.
void GuideTriggerEventMgr::CheckIsStartChallengeSystemGuide() {
    if (IsDue(OnChallengeSystemTrigger_IntroduceTrigger)) StartLesson(OnChallengeSystemTrigger_IntroduceTrigger);
}

// Kungfu goes before arms, so when both are due it is sent or queued first.
void GuideTriggerEventMgr::OnCharacterUpLevelCallBack() {
    CheckIsStartGuideKungFuTrigger();
    CheckIsStartGuideArmorTrigger();
}

void GuideTriggerEventMgr::OnUpgradeFacilityCallBack(int, const Args& args) {
    // Of all facilities, only the lobby's level counts in the challenge check. A name that does
    // not parse is passed over too.
    if (args.empty() || TryParseEnum<FacilityType>(args[0].ToString()) != FacilityType::Lobby) return;
    // The same upgrade may start the guide to collecting, which goes first.
    Scene::Post({this, &GuideTriggerEventMgr::CheckIsStartChallengeSystemGuide});
}

void GuideTriggerEventMgr::OnExitBattleCallBack() {
    // Must be false by the time the posted checks run, or MayStartGuide would refuse them.
    m_IsInBattleing = false;
    // The panels that the battle returns to open after this event, and would bury the lesson's story.
    Scene::Post({this, &GuideTriggerEventMgr::OnCharacterUpLevelCallBack});
}

void GuideTriggerEventMgr::StartWhatIsDue() {
    // A lesson that waited, or was under way, when the game last ended has nothing left to start it but this. Before
    // the first lessons are over, they have the screen.
    if (!GuideMgr::IsGuideFinish(kWarehouseGuide)) return;
    for (const FacilityLesson& lesson : kFacilityLessons) {
        if (!GuideMgr::IsGuideFinish(lesson.guide) && IsBuilt(lesson.facility)) Wait(lesson.start);
    }
    WaitForTheChecks();
    // Called directly, since Init has already posted this method and no guide is finishing around
    // it.
    StartWhatWaited();
}

void GuideTriggerEventMgr::OnCloseFightingPanelCallBack(int, const Args& args) {
    if (args.empty() || args.Get<int>(0) != kTutorialTask) return;
    // Captures nothing, so the delayed call does not depend on this object.
    const auto goOn = [] {
        Send(InGuideProgress, true);
        UIMgr::S().ClosePanelAsUIID(UIID::GuideMaskPanel);
        Send(BuildPracticeFieldEastTrigger);
    };
    Timer::S().Post2Really(goOn, 0.5f);
}

void GuideTriggerEventMgr::OnFinishedClickWuWoodBubbleTrigger1CallBack() {
    // The exchange lets the first call through and turns later ones away, as nothing in the class
    // resets the flag. A finished first-trip guide returns before the flag is touched.
    if (GuideMgr::IsGuideFinish(kFirstTripGuide) || std::exchange(m_IsFixedCamera, true)) return;
    // Stays in force until OnGuidClickTaskDetailsTrigger1CallBack sends the same event with false.
    Send(OnLimitCameraTouchMove, true);
    Send(InGuideProgress, false);
    UIMgr::S().OpenTopPanel(UIID::GuideMaskPanel);
    UIMgr::S().ClosePanelAsUIID(UIID::BulletinBoardPanel);

    // Kept in a member because the callback that ends this scene has to remove it from the
    // camera's node.
    m_FollowCamera = MainGameMgr::S().mainCamera()->node().AddComponent<FixedFollowCamera>();
    m_FollowCamera->TweenOrthoSize(10);
    if (const Ref<Node> first = GameplayMgr::S().node().Find("EntityRoot/Character_normal_1"))
        m_FollowCamera->SetTarget(first);
}

// Undoes the camera scene: progress flag, follow camera, touch limit and mask.
void GuideTriggerEventMgr::OnGuidClickTaskDetailsTrigger1CallBack() {
    Send(InGuideProgress, true);
    // Empty when the camera scene was not played in this run; the other steps are carried out all
    // the same.
    if (m_FollowCamera) {
        m_FollowCamera->TweenOrthoSize(10);
        m_FollowCamera->DestorySelf();
    }
    Send(OnLimitCameraTouchMove, false);
    UIMgr::S().ClosePanelAsUIID(UIID::GuideMaskPanel);
}

void GuideTriggerEventMgr::OnCloseAllUIPanelCallBack() {
    for (const UIID panel : kGamePanels) UIMgr::S().ClosePanelAsUIID(panel);
    // After a challenge, only the panel that has just gone would have brought the menu back.
    if (!m_IsInBattleing && !UIMgr::S().FindPanel(UIID::MainMenuPanel)) UIMgr::S().OpenPanel(UIID::MainMenuPanel);
}

} // namespace Moxhaven::Game
