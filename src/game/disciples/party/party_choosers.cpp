/*
 * Lets the player fill a fixed number of places from a grid of disciples. Choices and removals
 * arrive as `OnSelectedEvent`, whose handler changes the party, the places and the grid cell
 * together, then calls `OnSelectionChanged` so that a subclass can refresh its display. The number
 * of places is the size of the party, so they must be created before a choice arrives: with none,
 * it is refused as one too many. The subclasses decide who is offered, how many places there are
 * and which event carries the party away.
 */
#include "game/disciples/party/party_choosers.h"

#include "framework/data/language/tr.h"
#include "framework/ui/messages/float_message.h"
#include "game/disciples/character_mgr.h"
#include "game/model/event_id.h"
#include "game/shell/audio/audio_manager.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "game/shell/text/common_ui_method.h"
#include "game/tables/chapter_tables.h"
#include "game/tables/task_tables.h"
#include "game/tasks/bulletin/sim_game_task.h"

namespace Moxhaven::Game {

void PartyChooser::OnUIInit() {
    Super::OnUIInit();
    AudioManager::S().PlayInterfaceSound();
    RegisterEvent(EventID::OnSelectedEvent, {this, &PartyChooser::HandSelectedDiscipleEvent});
    m_ConfirmBtn->onClick.Add([] { AudioManager::S().PlayButtonSound(); });
    m_ConfirmBtn->onClick.Add({this, &PartyChooser::Confirm});
}

Ref<DiscipleCell> PartyChooser::CreateDisciple(const CharacterItemPtr& disciple) {
    // Kept by id, so that the event handler can find the cell to mark.
    return m_DiscipleObjDic.Add(disciple->id,
                                DiscipleCell::Create<DiscipleCell>(*m_ChoosePanelDisciple, m_Cont, disciple));
}

void PartyChooser::CreatePlaces(int count) {
    // `partySize()` counts the list that grows here, so a second call with the same count adds
    // nothing.
    while (partySize() < count) {
        const auto place = DiscipleCell::Create<ChooseSelectedDisciple>(*m_ChooseSelectedDisciple, m_Bottom);
        place->SetSelectedDisciple(nullptr);
        m_SelectedDiscipleObjList.push_back(place);
    }
}

void PartyChooser::AddDiscipleDicDic(const Party& selection) {
    // Goes through the same event as a tap, so places, marks and button follow too. The places
    // must exist by then, and those beyond their number are refused with the message.
    for (const auto& [id, disciple] : selection) SendEvent(EventID::OnSelectedEvent, disciple, true);
}

void PartyChooser::HandSelectedDiscipleEvent(int, const Args& param) {
    const auto disciple = param.Get<CharacterItemPtr>(0);
    const bool selected = param.Get<bool>(1);
    // Comes before the test for duplicates: in a full party even someone already chosen gets the
    // message. Removals pass.
    if (selected && m_SelectedDiscipleDic.size() >= partySize()) {
        return FloatMessage::S().ShowMsg(Tr("选择人数已满，请重新选择"));
    }
    selected ? Choose(disciple) : Dismiss(*disciple);
    // Someone chosen earlier may not be on offer here, and then takes a place without having a
    // cell to mark.
    if (const auto cell = m_DiscipleObjDic.ValueOr(disciple->id)) cell->SetItemState(selected);
    OnSelectionChanged();
}

void PartyChooser::Choose(const CharacterItemPtr& disciple) {
    if (m_SelectedDiscipleDic.Contains(disciple->id)) return;
    m_SelectedDiscipleDic.Add(disciple->id, disciple);
    // The first empty place is filled, so a gap closes before the end grows: with A, B, C placed,
    // dismissing B and choosing D gives A, D, C.
    for (const auto& place : m_SelectedDiscipleObjList) {
        if (!place->IsSelected()) return place->SetSelectedDisciple(disciple);
    }
}

void PartyChooser::Dismiss(const CharacterItem& disciple) {
    if (!m_SelectedDiscipleDic.Remove(disciple.id)) return;
    for (const auto& place : m_SelectedDiscipleObjList) {
        // An empty place is skipped before the comparison. The others keep their places.
        if (place->IsSelected() && place->IsHavaSame(disciple)) return place->SetSelectedDisciple(nullptr);
    }
}

void ChallengeChooseDisciple::OnPanelOpen(const Args& args) {
    using namespace CommonUIMethod;
    // Places exist, so the panel was filled before: filling it again would double the grid. The
    // arguments of a later opening are ignored.
    if (partySize() > 0) return;
    const auto* task = args.Get<PanelType>(1) == PanelType::Task ? args.Get<const CommonTaskItemInfo*>(2) : nullptr;
    // Stays null for a task, which is how `OnSelectionChanged` knows to leave the force out.
    m_LevelConfigInfo = task ? nullptr : args.Get<const LevelConfigInfo*>(0);

    auto& disciples = MainGameMgr::S().characterMgr()->GetAllCharacterList();
    // Sorts the manager's list itself, not a copy, so its other readers meet the new order.
    BubbleSortForType(disciples, SortType::Level, task ? OrderType::FromSmallToBig : OrderType::FromBigToSmall);
    for (const CharacterItemPtr& disciple : disciples) {
        if (!task || disciple->level >= task->characterLevelRequired) CreateDisciple(disciple);
    }
    CreatePlaces(task ? task->characterAmount : MaxDiscipleNumber);
    if (task) m_Demands->ShowLevel(task->characterLevelRequired);
    OnSelectionChanged();
}

void ChallengeChooseDisciple::OnSelectionChanged() {
    m_ConfirmBtn->SetReady(m_SelectedDiscipleDic.size() == partySize()); // a tap still asks for a full party
    if (!m_LevelConfigInfo) return;
    const int64_t recommended = m_LevelConfigInfo->recommendAtkValue;
    const float force = TotalForce(m_SelectedDiscipleDic);
    m_Demands->ShowForce(recommended, force, PartyDemands::JudgeByMultiple(recommended, force));
}

void ChallengeChooseDisciple::Confirm() {
    if (m_SelectedDiscipleDic.size() != partySize()) {
        return FloatMessage::S().ShowMsg(Tr("人数不足{0}人，请选满", partySize()));
    }
    SendEvent(EventID::OnSelectedConfirmEvent, m_SelectedDiscipleDic);
    HideSelfWithAnim();
}

void BulletinBoardChooseDisciple::OnUIInit() {
    Super::OnUIInit();
    m_BlackBtn->onClick.Add({this, &BulletinBoardChooseDisciple::OnCloseClick});
}

void BulletinBoardChooseDisciple::OnPanelOpen(const Args& args) {
    if (m_CommonTaskItemInfo) return;
    // Only a pointer into the task is kept, so its info must outlive this panel's use of it.
    m_CommonTaskItemInfo = &args.Get<Ref<SimGameTask>>(0)->info();
    const int leastLevel = m_CommonTaskItemInfo->characterLevelRequired;
    m_Demands->ShowLevel(leastLevel);

    int position = 0;
    for (const CharacterItemPtr& disciple : MainGameMgr::S().characterMgr()->GetAllCharacterList()) {
        if (disciple->level >= leastLevel && disciple->IsFreeState()) {
            CreateDisciple(disciple)->node().SetName("ChooseSelectedDisciple" + std::to_string(position));
        }
        // Counts those passed over as well: if the second of three is busy, the names end in 0 and
        // 2.
        ++position;
    }
    CreatePlaces(m_CommonTaskItemInfo->characterAmount);
}

void BulletinBoardChooseDisciple::Confirm() {
    SendEvent(EventID::OnBulletinSelectedConfirmEvent, m_SelectedDiscipleDic, m_CommonTaskItemInfo);
    HideSelfWithAnim();
}

} // namespace Moxhaven::Game
