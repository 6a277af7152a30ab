/*
 * Gathers a party and its medicines, then sends them to a task or a challenge. A change of party
 * ends in `RefreshParty`, which redraws the places, the accept button and, for a level, the
 * verdict; a choice made by the chooser or automatically passes through `SetParty`, which also
 * informs the task. `Accept` checks the party and calls `StartTask` or `StartChallenge`, and a
 * fight of either kind begins in `StartBattle`. A set `m_CurTaskInfo` marks a task throughout, and
 * a set `m_LevelConfigInfo` a challenge.
 */
#include "game/disciples/party/send_disciples_panel.h"

#include "framework/data/language/tr.h"
#include "framework/ui/manager/ui_mgr.h"
#include "framework/ui/messages/float_message.h"
#include "game/disciples/character_mgr.h"
#include "game/disciples/party/herbal_medicine_item.h"
#include "game/disciples/party/party_choosers.h"
#include "game/disciples/world/character_controller.h"
#include "game/facilities/inventory/inventory_mgr.h"
#include "game/model/event_id.h"
#include "game/model/ui_id.h"
#include "game/shell/audio/audio_manager.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "game/shell/text/common_ui_method.h"
#include "game/tables/chapter_tables.h"
#include "game/tables/task_tables.h"
#include "game/tasks/bulletin/sim_game_task.h"

namespace Moxhaven::Game {

namespace {

constexpr HerbType kBattleHerbs[] = {HerbType::ChiDanZhuangQiWan, HerbType::LianHuaQingShenLu,
                                     HerbType::JinZhenQingCheGao, HerbType::HuanHunDan};

/// Null without a task.
const CommonTaskItemInfo* InfoOf(const SimGameTaskPtr& task) {
    return task ? &task->info() : nullptr;
}

} // namespace

void SendDisciplesPanel::OnUIInit() {
    Super::OnUIInit();
    AudioManager::S().PlayInterfaceSound();
    RegisterEvent(EventID::OnSendDiscipleDicEvent, {this, &SendDisciplesPanel::OpenChooser});
    RegisterEvent(EventID::OnSelectedConfirmEvent,
                  {this, [this](int, const Args& param) { SetParty(param.Get<Party>(0)); }});
    RegisterEvent(EventID::OnSendHerbEvent, {this, &SendDisciplesPanel::OnHerbChosen});

    BlackBtn->onClick.Add({this, &SendDisciplesPanel::OnCloseClick});
    m_RefuseBtn->onClick.Add({this, &SendDisciplesPanel::OnCloseClick});
    m_AutoSelectedBtn->onClick.Add({this, &SendDisciplesPanel::AutoSelect});
    m_AcceptBtn->onClick.Add({this, &SendDisciplesPanel::Accept});
}

void SendDisciplesPanel::OnPanelOpen(const Args& args) {
    // The places are made once. A later opening keeps the first arguments, the party and the
    // herbs.
    if (!m_ChallengeDiscipleList.empty()) return;
    m_PanelType = args.Get<PanelType>(0);
    if (m_PanelType == PanelType::Task) {
        m_CurTaskInfo = args.Get<SimGameTaskPtr>(1);
        m_AcceptText->SetText(Tr("发起战斗"));
        m_Demands->ShowLevel(m_CurTaskInfo->info().characterLevelRequired);
    } else {
        m_CurChapterConfigInfo = args.Get<const ChapterConfigInfo*>(1);
        m_LevelConfigInfo = args.Get<const LevelConfigInfo*>(2);
        m_AcceptText->SetText(Tr("开始战斗"));
    }
    // Needs the arguments stored first: `partySize()` reads the task and would otherwise give
    // `MaxDiscipleNumber`. The cells in turn must exist before the party is drawn in them.
    CreateCells();
    RefreshParty();
}

void SendDisciplesPanel::CreateCells() {
    for (int i = 0; i < partySize(); ++i) {
        const auto place = DiscipleCell::Create<SendSelectedDisciple>(*m_DiscipleItem, m_UnselectedTrans);
        place->OnInit(m_PanelType);
        m_ChallengeDiscipleList.push_back(place);
    }
    for (const HerbType herb : kBattleHerbs) {
        const Ref<Node> entry = Instantiate(*m_HerbalMedicineItem, m_HerbalMedicineItemTra);
        entry->SetName(EnumName(herb));
        entry->SetActive(true);
        entry->GetComponent<HerbalMedicineItem>()->OnInit(herb);
    }
}

int SendDisciplesPanel::partySize() const {
    return m_CurTaskInfo ? m_CurTaskInfo->info().characterAmount : MaxDiscipleNumber;
}

void SendDisciplesPanel::AddDiscipleDicDic(const Party& chosen) {
    // Adds to the party instead of replacing it, and an id already there is just overwritten.
    // Unlike `SetParty`, this does not inform the task.
    for (const auto& [id, disciple] : chosen) m_SelectedDiscipleDic[id] = disciple;
    RefreshParty();
}

void SendDisciplesPanel::OpenChooser() {
    const auto handOver = [this](AbstractPanel* panel) {
        // Repeats the present party in the chooser, which refuses choices until it has places, so
        // this has to run after its `OnPanelOpen`.
        if (auto* chooser = dynamic_cast<PartyChooser*>(panel)) chooser->AddDiscipleDicDic(m_SelectedDiscipleDic);
    };
    // The chooser reads these by position: level, type, task. The level is null for a task, and
    // the task is null for a challenge.
    UIMgr::S().OpenPanel(UIID::ChallengeChooseDisciple, {this, handOver},
                         Args{m_LevelConfigInfo, m_PanelType, InfoOf(m_CurTaskInfo)});
}

void SendDisciplesPanel::AutoSelect() {
    using namespace CommonUIMethod;
    AudioManager::S().PlayButtonSound();

    // A challenge takes the strongest; a task takes those who have the most to learn.
    const CommonTaskItemInfo* task = InfoOf(m_CurTaskInfo);
    auto& disciples = MainGameMgr::S().characterMgr()->GetAllCharacterList();
    BubbleSortForType(disciples, task ? SortType::Level : SortType::AtkValue,
                      task ? OrderType::FromSmallToBig : OrderType::FromBigToSmall);
    Party party;
    for (const CharacterItemPtr& disciple : disciples) {
        const bool qualifies = !task || disciple->level >= task->characterLevelRequired;
        // Once the party is full, the rest are passed over, so the first in the sorted order stay.
        // For a task of level 5 and two places, levels 3, 5, 6 and 9 give 5 and 6. Busy disciples
        // are taken too, and too few who qualify leave the party short, which `Accept` refuses.
        if (qualifies && party.size() < partySize()) party.Add(disciple->id, disciple);
    }
    SetParty(std::move(party));
}

void SendDisciplesPanel::SetParty(Party party) {
    m_SelectedDiscipleDic = std::move(party);
    RefreshParty();
    if (!m_CurTaskInfo) return;
    // The bulletin chooser sends the same event. The info pointer says which task the party is
    // for.
    SendEvent(EventID::OnBulletinSelectedConfirmEvent, m_SelectedDiscipleDic, InfoOf(m_CurTaskInfo));
    m_CurTaskInfo->RecordDiscipleID(m_SelectedDiscipleDic);
}

void SendDisciplesPanel::RefreshParty() const {
    DiscipleCell::Fill(m_ChallengeDiscipleList, m_SelectedDiscipleDic);
    m_AcceptBtn->SetReady(std::ssize(m_SelectedDiscipleDic) == partySize()); // a tap still asks for a full party
    if (!m_LevelConfigInfo) return;
    const int64_t recommended = m_LevelConfigInfo->recommendAtkValue;
    const float force = TotalForce(m_SelectedDiscipleDic);
    // The chooser may show another verdict for the same party: 1200 against 1000 is `Relaxed` here
    // by ratio, but `Autious` there by multiple.
    m_Demands->ShowForce(recommended, force, PartyDemands::JudgeByRatio(recommended, force));
}

void SendDisciplesPanel::OnHerbChosen(int, const Args& param) {
    const auto stack = param.Get<Ref<HerbItem>>(1);
    if (!stack) return;
    // Removed first in either case, so a herb chosen twice is listed once and later taken from the
    // stock once.
    std::erase(m_PlayerDataHerb, stack->HerbID);
    if (param.Get<bool>(0)) m_PlayerDataHerb.push_back(stack->HerbID);
}

void SendDisciplesPanel::Accept() {
    AudioManager::S().PlayButtonSound();
    Fighters fighters;
    for (const int id : m_SelectedDiscipleDic.Keys()) {
        // A chosen disciple without a controller cannot fight and is left out.
        if (const auto fighter = MainGameMgr::S().characterMgr()->GetCharacterController(id))
            fighters.push_back(fighter);
    }
    // Counts fighters, not choices: four chosen for four places, one of them without a controller,
    // make three and are refused.
    if (std::ssize(fighters) != partySize()) return FloatMessage::S().ShowMsg(Tr("请选择满弟子 !"));

    // A battle leaves a disciple at whatever it was doing, but gathering would call it away.
    const bool gathers = m_CurTaskInfo && m_CurTaskInfo->GetCurTaskType() == SimGameTaskType::Collect;
    if (gathers && !std::ranges::all_of(m_SelectedDiscipleDic.Values(), &CharacterItem::IsFreeState)) {
        return FloatMessage::S().ShowMsg(Tr("弟子正在忙碌中"));
    }
    m_CurTaskInfo ? StartTask(fighters) : StartChallenge(fighters);
    // Comes last, as the start methods still read the party's task, level and herbs from this
    // panel.
    CloseSelfPanel();
}

void SendDisciplesPanel::StartChallenge(const Fighters& fighters) const {
    StartBattle(m_LevelConfigInfo->enemiesList, fighters, {m_PanelType, m_CurChapterConfigInfo, m_LevelConfigInfo});
    UIMgr::S().ClosePanelAsUIID(UIID::ChallengePanel);
    UIMgr::S().ClosePanelAsUIID(UIID::ChallengeBattlePanel);
}

void SendDisciplesPanel::StartTask(const Fighters& fighters) const {
    m_CurTaskInfo->ExecuteTask(fighters);
    // The task is executed whatever its type, but only this type goes on to a fight. The bulletin
    // board closes in both cases.
    if (m_CurTaskInfo->GetCurTaskType() == SimGameTaskType::Battle) {
        std::vector<EnemyConfig> enemies;
        for (const TaskEnemy& enemy : m_CurTaskInfo->info().taskEnemies) {
            enemies.emplace_back(enemy.enemyId, 1, enemy.enemyAtk);
        }
        StartBattle(enemies, fighters, {m_PanelType, m_CurTaskInfo, enemies});
    }
    UIMgr::S().ClosePanelAsUIID(UIID::BulletinBoardPanel);
}

void SendDisciplesPanel::StartBattle(const std::vector<EnemyConfig>& enemies, const Fighters& fighters,
                                     const Args& panelArgs) const {
    // One of each chosen herb is spent before the battle begins, whatever its outcome.
    for (const HerbType herb : m_PlayerDataHerb) MainGameMgr::S().inventoryMgr()->RemoveItem(HerbItem(herb), 1);
    EventSystem::S().Send(EventID::OnEnterBattle, enemies, fighters, m_PlayerDataHerb);
    UIMgr::S().OpenPanel(UIID::CombatInterfacePanel, panelArgs);
    UIMgr::S().ClosePanelAsUIID(UIID::MainMenuPanel);
}

} // namespace Moxhaven::Game
