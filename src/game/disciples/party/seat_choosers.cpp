/*
 * Limits who is offered a practice seat, and gives the patrol room a list of its own. The patrol
 * panel makes its rows at the first opening; a tap on one goes through `SeatChooser::TrySeat`, and
 * the panel closes only if the disciple was seated.
 */
#include "game/disciples/party/seat_choosers.h"

#include "game/disciples/character_mgr.h"
#include "game/facilities/buildings/facility_mgr.h"
#include "game/facilities/seats/base_slot.h"
#include "game/model/item_icom.h"
#include "game/shell/audio/audio_manager.h"
#include "game/shell/gameplay/main_game_mgr.h"

namespace Moxhaven::Game {

bool ChooseDisciplePanel::IsOffered(const CharacterItem& disciple) const {
    // The limit itself is excluded: at a limit of 10, level 9 is offered and level 10 is not.
    return disciple.level < TDFacilityLobbyTable::GetPracticeLevelMax(FacilityMgr::GetLobbyCurLevel());
}

void PatrolCandidate::OnInit(const Arg& disciple, Action action, const Args& args) {
    Super::OnInit(disciple, std::move(action), args);
    // The sprite is looked up in the page above, so the row must already hang under it when this
    // runs.
    m_DiscipleHead->SetSprite(GetComponentInParent<AbstractPage>()->FindSprite(record()->GetHeadSpriteName()));
}

void PatrolRoomChooseDisciplePanel::OnUIInit() {
    Super::OnUIInit();
    AudioManager::S().PlayInterfaceSound();
}

void PatrolRoomChooseDisciplePanel::OnPanelOpen(const Args& args) {
    // Stores the new seat and tests the old one, which is null only before the first seat is
    // stored. A reopened panel thus gets its new seat even though it returns here.
    if (std::exchange(m_PatrolRoomSlotInfo, args.Get<Ref<BaseSlot>>(0))) return; // The list is built already.
    for (const CharacterItemPtr& disciple : MainGameMgr::S().characterMgr()->GetAllCharacterList()) {
        if (disciple->IsFreeState() && disciple->level < CharacterItem::MAX_LEVEL) CreateDisciple(disciple);
    }
}

void PatrolRoomChooseDisciplePanel::CreateDisciple(const CharacterItemPtr& disciple) {
    const Ref<Node> row = Instantiate(*m_Disciple, m_SelectedList);
    row->SetActive(true);
    const Ref<ItemICom> item = row->GetComponent<ItemICom>();
    item->OnInit(disciple, {}, {});
    item->SetButtonEvent({this, &PatrolRoomChooseDisciplePanel::AddListenerBtn});
}

void PatrolRoomChooseDisciplePanel::AddListenerBtn(const Arg& disciple) {
    if (SeatChooser::TrySeat(*m_PatrolRoomSlotInfo, disciple.As<CharacterItemPtr>())) CloseSelfPanel();
}

} // namespace Moxhaven::Game
