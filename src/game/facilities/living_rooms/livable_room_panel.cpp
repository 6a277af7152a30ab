/*
 * Fills the popup for one side's living rooms. The room it is opened with decides the side and
 * supplies the description, while the title comes from that side's first room.
 */
#include "game/facilities/living_rooms/livable_room_panel.h"

#include "base/format.h"
#include "framework/data/language/tr.h"
#include "game/facilities/buildings/facility_kinds.h"
#include "game/facilities/buildings/facility_mgr.h"
#include "game/facilities/living_rooms/livable_room_item.h"

namespace Moxhaven::Game {

void LivableRoomPanel::OnPanelOpen(const Args& args) {
    Super::OnPanelOpen(args);
    const auto tapped = args.Get<FacilityType>(0);
    const FacilityType first = IsEastRoom(tapped) ? FacilityType::LivableRoomEast1 : FacilityType::LivableRoomWest1;
    m_LivableRoomName->SetSprite(FindSprite(FacilityTitleName(first)));
    m_BriefIntroduction->SetText(Tr(Require(FacilityMgr::GetFacilityConfigInfo(tapped)).desc));

    // Rows of an earlier opening go first, otherwise a second opening would list eight. The
    // template is spared because the loop below copies it.
    for (const Ref<Node>& row : m_LivableRoomTra->Children()) {
        if (row != m_LivableItem) row->DestroyImmediate();
    }
    for (int k = 0; k < LivableRoomCount; ++k) {
        const Ref<Node> row = Instantiate(*m_LivableItem, m_LivableRoomTra);
        row->SetName(Format("Room{0}", k + 1));
        row->SetActive(true);
        // Counts on a side's four types having consecutive values: k = 2 passes the value of the
        // third room.
        row->GetComponent<LivableRoomItem>()->OnInit(this, {}, Args{static_cast<int>(first) + k});
    }
}

} // namespace Moxhaven::Game
