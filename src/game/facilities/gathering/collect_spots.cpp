/*
 * Turns events about collecting into what the scene shows: a bubble over a spot that has enough to
 * harvest, and one of two looks for the pond.
 */
#include "game/facilities/gathering/collect_spots.h"

#include "framework/runtime/events/event_system.h"
#include "game/facilities/gathering/collect_system.h"
#include "game/model/event_id.h"
#include "game/tables/gathering_tables.h"

namespace Moxhaven::Game {

void ClickCollectableItem::WhenCreated() {
    EventSystem::S().Register(EventID::OnCollectCountChange, {this, &ClickCollectableItem::OnCountChange});
}

void ClickCollectableItem::OnCountChange(int, const Args& param) {
    if (param.Get<int>(0) != id) return;
    // A third argument, whatever its value, marks the tutorial's unit.
    if (param.size() > 2) isGuide = true;
    CollectView->SetActive(isGuide || param.Get<int>(1) >= Require(TDCollectConfigTable::GetData(id)).collectMin);
}

void ClickCollectableItem::OnClicked() {
    CollectSystem::S().Collect(id);
    isGuide = false;
    // Hidden last, so that a count change sent during Collect cannot leave the bubble showing.
    CollectView->SetActive(false);
}

void CollectItemState::WhenCreated() {
    EventSystem::S().Register(EventID::OnChangeCollectLotusState1, {this, [this] { SetFull(false); }});
    EventSystem::S().Register(EventID::OnChangeCollectLotusState2, {this, [this] { SetFull(true); }});
}

// Exactly one of the two nodes is active after each call.
void CollectItemState::SetFull(bool full) {
    Lotus->SetActive(!full);
    Lotus_Full->SetActive(full);
}

} // namespace Moxhaven::Game
