/*
 * Sets aside a band of sort indices just under `GM_PANEL_INDEX`, and tells by index alone whether
 * a panel lies in it.
 */
#include "framework/ui/manager/compulsory_panels.h"

#include "engine/ui/ui_events.h"
#include "framework/ui/manager/ui_mgr.h"

namespace Brask {
namespace {

/// Each level leaves room below itself for a mask.
constexpr int kLevelStep = 10, kLevels = 10;
// The band is 110 wide and both its ends are excluded: level 0 sits 100 below `GM_PANEL_INDEX` and
// level 9 sits 10 below. The lowest step leaves level 0 its room for a mask.
constexpr int kBandStart = UIRoot::GM_PANEL_INDEX - (kLevels + 1) * kLevelStep;

} // namespace

int CompulsorySortIndex(int level) {
    return kBandStart + (level + 1) * kLevelStep;
}

bool IsCompulsory(const PanelInfo& record) {
    return record.sortIndex() > kBandStart && record.sortIndex() < UIRoot::GM_PANEL_INDEX;
}

bool IsCompulsoryPanelAt(Vec2 screenPoint) {
    Node* hit = UiEvents::HitTest(screenPoint);
    const Ref<AbstractPanel> panel = hit ? hit->GetComponentInParent<AbstractPanel>() : Ref<AbstractPanel>();
    const PanelInfoPtr record = panel ? UIMgr::S().FindPanelInfoByPanelID(panel->panelID()) : nullptr;
    return record && IsCompulsory(*record);
}

} // namespace Brask
