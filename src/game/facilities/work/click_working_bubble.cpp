/*
 * Shows a work bubble when its own facility is offered work, and starts the work on a tap. A tap
 * needs enough food and then a free disciple; failing either, it shows a message and the offer
 * stays. Success hides the bubble, announces that and takes the food.
 */
#include "game/facilities/work/click_working_bubble.h"

#include "framework/data/language/tr.h"
#include "framework/runtime/events/event_system.h"
#include "framework/ui/messages/float_message.h"
#include "game/facilities/buildings/facility_view.h"
#include "game/facilities/work/errand_food.h"
#include "game/facilities/work/work_system.h"
#include "game/model/event_id.h"

namespace Moxhaven::Game {

void ClickWorkingBubble::WhenCreated() {
    EventSystem::S().Register(EventID::OnAddCanWorkFacility, {this, &ClickWorkingBubble::ShowWorkBubble});
}

FacilityType ClickWorkingBubble::Type() const {
    return GetComponentInParent<FacilityView>()->facilityType;
}

void ClickWorkingBubble::ShowWorkBubble(int, const Args& param) {
    if (param.Get<FacilityType>(0) == Type()) SetOffering(true);
}

void ClickWorkingBubble::OnClicked() {
    if (!m_BubbleView->activeSelf()) return;
    if (!ErrandFood::IsFoodEnough()) return FloatMessage::S().ShowMsg(Tr("食物不足"));
    if (!WorkSystem::S().StartWork(Type())) return FloatMessage::S().ShowMsg(Tr("无空闲弟子"));

    SetOffering(false);
    EventSystem::S().Send(EventID::OnRawMaterialChangeEvent);
    // Taken after StartWork has found a disciple, so a refused tap costs no food.
    ErrandFood::Take();
}

void ClickWorkingBubble::SetOffering(bool offering) {
    m_BubbleView->SetActive(offering);
    EventSystem::S().Send(EventID::OnSendWorkingBubbleFacility, Type(), offering);
}

} // namespace Moxhaven::Game
