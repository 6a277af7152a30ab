/*
 * Registers the components for choosing and sending a party, in one call and by type. A type has
 * to be complete here, which is why the headers that define the cells and panels are included.
 */
#include "game/disciples/party/components.h"

#include "engine/scene/component_registry.h"
#include "game/disciples/party/herbal_medicine_item.h"
#include "game/disciples/party/party_choosers.h"
#include "game/disciples/party/seat_choosers.h"
#include "game/disciples/party/send_disciples_panel.h"

namespace Moxhaven::Game {

void RegisterPartyComponents() {
    ComponentRegistry::Add<FollowButton, PracticeDisciple, ChooseDisciplePanel, PatrolCandidate,
                           PatrolRoomChooseDisciplePanel>();
    // The panel for sending disciples, with its cells, its medicines and its demands.
    ComponentRegistry::Add<SendDisciplesPanel, SendSelectedDisciple, HerbalMedicineItem, PartyDemands>();
    ComponentRegistry::Add<ChallengeChooseDisciple, BulletinBoardChooseDisciple, ChallengePanelDisciple,
                           ChoosePanelDisciple, ChooseSelectedDisciple>();
}

} // namespace Moxhaven::Game
