// The re-sort, and what travels along the stack.
#include "framework/ui/manager/ui_mgr.h"

#include "framework/runtime/events/engine_event_id.h"
#include "framework/runtime/input/key_code_tracker.h"
#include "framework/ui/manager/compulsory_panels.h"

namespace Brask {
namespace {

template <class Flags>
bool Has(int bits, Flags flag) {
    return (bits & static_cast<int>(flag)) != 0;
}

} // namespace

void UIMgr::EachFrame() {
    if (IsDirty()) ReSortPanel();
}

// Repeats until a pass ends with nothing changed, and only then sends OnPanelUpdate, once.
void UIMgr::ReSortPanel() {
    do {
        // Cleared before the work, so that a change made by a hook during this pass is seen and
        // starts another.
        m_PanelSortingOrderDirty = m_IsPanelInfoListChange = false;
        SortActivePanelInfo();
        ProcessPanelSceneNodeActiveState();
        for (size_t i = 0; i < m_ActivePanelInfoList.size(); ++i) {
            // Opening may run hooks that alter the list, hence the copied pointer and the check
            // after each call. A new pass calls OpenPanel again on records this one had reached.
            PanelInfoPtr(m_ActivePanelInfoList[i])->OpenPanel();
            if (IsDirty()) break;
        }
    } while (IsDirty());
    EventSystem::S().Send(EngineEventID::OnPanelUpdate);
}

void UIMgr::SortActivePanelInfo() {
    // Stable, so panels with equal indices, such as the Bottom ones at 0, keep their order.
    std::ranges::stable_sort(m_ActivePanelInfoList, {}, &PanelInfo::sortIndex);
    int sibling = 0, order = 0;
    // Walks a copy, so a change to the active list during these calls cannot upset the loop. Each
    // panel is handed the highest order of the one below: if that reports 30, the next gets 30.
    for (const PanelInfoPtr& record : std::vector(m_ActivePanelInfoList)) {
        const Ref<AbstractPanel> panel = record->abstractPanel();
        // A panel that is still loading takes up no place among the siblings.
        if (!panel) continue;
        panel->SetSiblingIndexAndSortingOrder(sibling++, order);
        order = panel->maxSortingOrder();
    }
}

// Works downwards, gathering the hide masks of the panels passed. If the middle one of three has
// Hide, the top one is not affected by it and the bottom one is hidden. Relies on the list having
// just been sorted.
void UIMgr::ProcessPanelSceneNodeActiveState() {
    int fromAbove = 0;
    FromTheTop([this, &fromAbove](const PanelInfoPtr& record) {
        // Compulsory panels escape the manager's own mask, but not the masks of panels above them.
        const int mask = fromAbove | (IsCompulsory(*record) ? 0 : static_cast<int>(m_TopPanelHideMask));
        const bool isPlaced = record->sortIndex() >= 0;
        const bool visible = isPlaced && !Has(mask, PanelHideMask::Hide);
        record->SetActive(visible, visible && !Has(mask, PanelHideMask::UnInteractive));
        // Added after the record's own state is set, so a panel does not hide itself. One with a
        // negative index is hidden and adds nothing.
        if (isPlaced) fromAbove |= static_cast<int>(record->hideMask());
        return true;
    });
}

void UIMgr::SetPanelStateDirtyByPanelId(int panelId) {
    if (const PanelInfoPtr record = FindPanelInfoByPanelID(panelId)) record->SetStateDirty();
}

void UIMgr::SetPanelVisible(AbstractPanel* panel, bool visible) {
    if (const PanelInfoPtr record = panel ? FindPanelInfoByPanelID(panel->panelID()) : nullptr)
        record->SetCustomVisibleFlag(visible);
}

void UIMgr::SetPanelVisible(EnumKey uiID, bool visible) {
    for (const PanelInfoPtr& record : m_ActivePanelInfoList) {
        if (record->uiID() == uiID.value()) record->SetCustomVisibleFlag(visible);
    }
}

void UIMgr::SetTopPanelHideMask(PanelHideMask mask) {
    if (std::exchange(m_TopPanelHideMask, mask) != mask) SetPanelSortingOrderDirty();
}

void UIMgr::OnBackKeyDownEvent(int, const Args& args) {
    // Missing arguments or one of another type give null, and the key is then ignored.
    KeyCodeEventInfo* key = args.empty() ? nullptr : args[0].TryGet<KeyCodeEventInfo*>().value_or(nullptr);
    if (!key) return;
    FromTheTop([key](const PanelInfoPtr& record) {
        if (!record->isReady()) return true;
        const int result = static_cast<int>(record->abstractPanel()->OnBackKeyDown());
        // The two flags are independent: a panel may process the key and still let it through to
        // those below.
        if (Has(result, BackKeyCodeResult::PROCESS)) key->Process();
        return !Has(result, BackKeyCodeResult::BLOCK);
    });
}

void UIMgr::LogPanelOpen(const std::string& panelName, PanelEventLogType eventType) const {
    if (eventType != PanelEventLogType::None && panelEventLogger) panelEventLogger->LogPanelOpen(panelName, eventType);
}

void UIMgr::LogPanelClose(const std::string& panelName, PanelEventLogType eventType) const {
    if (eventType != PanelEventLogType::None && panelEventLogger) panelEventLogger->LogPanelClose(panelName, eventType);
}

} // namespace Brask
