// Making panels and pages from their templates, and the number roll.
#include "framework/ui/manager/ui_mgr.h"

#include "base/numbers.h"
#include "engine/animation/tween.h"
#include "engine/templates/template.h"
#include "engine/ui/text.h"
#include "framework/data/resources/res_loader.h"
#include "framework/runtime/core/runner.h"
#include "framework/ui/layout/ui_tools.h"

namespace Brask {
namespace {

// Shows the intermediate values 0.05 seconds apart, then the exact end. From 0 to 105 in 10 jumps,
// the step is 10, so the label reads 10, 20 and so on to 100, then 105. With -1 jumps the loop is
// skipped and the end shows at once.
Routine JumpNumber(int startNumber, int endNumber, int jumpTIme, Ref<Text> label) {
    // Widened first, as the difference of two ints may not fit in an int. The number of jumps must
    // not be 0.
    const int64_t delta = (int64_t{endNumber} - startNumber) / jumpTIme;
    // The label is tested again after each wait, since it may have been destroyed meanwhile.
    for (int jump = 1; jump <= jumpTIme && label; ++jump) {
        label->SetText(std::to_string(startNumber + delta * jump));
        co_await WaitSeconds(0.05f);
    }
    if (label) label->SetText(std::to_string(endNumber));
}

} // namespace

Ref<Node> UIMgr::InstantiateUIBlueprint(const Template& blueprint, Node& parent) const {
    const Ref<Node> instance = blueprint.Instantiate(m_UIRoot->hideRoot());
    // Switched off while still under the hide root; attached first, it would wake up under an
    // active parent.
    instance->SetActive(false);
    UIHelper::AttachUI(instance, parent);
    return instance;
}

void UIMgr::CollectDynamicResource(const UIData& data, ResLoader& loader, const Args& args) {
    ERunner::Run([&] { loader.Add2Load(data.panelClassType().prepareDynamicResource(args)); });
}

// A mismatch is only logged, and the caller goes on with the view.
void UIMgr::CheckClass(const UIData& data, const AbstractPage& view) {
    if (!data.panelClassType().Accepts(view))
        Log::e("ERROR: Blueprint Bind Script Class Is Not Same With Define:{0}", data.name());
}

void UIMgr::AttachPage(int panelID, EnumKey uiID, Node* parent, PageListener listener, bool singleton) {
    if (!parent) return Log::e("Failed to Open Page, parent is Null.");
    const PanelInfoPtr record = FindPanelInfoByPanelID(panelID);
    if (!record) return Log::e("Not Find Panel To Attach Page:{0}", panelID);
    record->LoadPageResAsync(uiID.value(), *parent, singleton, std::move(listener));
}

Ref<AbstractPage> UIMgr::FindPanelPage(int panelID, EnumKey uiID) const {
    const PanelInfoPtr record = FindPanelInfoByPanelID(panelID);
    return record ? record->GetPage(uiID.value()) : Ref<AbstractPage>();
}

Ref<AbstractPage> UIMgr::ProcessAttachPage(int panelID, int uiID, Node& instance) {
    const PanelInfoPtr record = FindPanelInfoByPanelID(panelID);
    if (!record || !record->isReady()) {
        Log::e("AttachPage Failed To Find Panel:{0}", panelID);
        return nullptr;
    }
    // The page may bring canvases of its own, so the orders of the panel and of the stack are
    // worked out again.
    record->abstractPanel()->SetSortingOrderDirty();
    SetPanelSortingOrderDirty();

    const Ref<AbstractPage> page = instance.GetComponent<AbstractPage>();
    if (page) {
        CheckClass(Require(UIDataTable::Get(uiID)), *page);
        // Parent and id are set before the node becomes active, so that code run by the activation
        // already finds them.
        page->SetParentPage(record->abstractPanel());
        page->SetUiID(uiID);
    } else {
        Log::e("Failed To Find Page In UI:{0}", uiID);
    }
    instance.SetActive(true);
    if (page) page->OpenPage();
    return page;
}

void UIMgr::RefreshTextAndImage(Node& bouncing, Text& label, int count) {
    constexpr int64_t kMostJumps = 10;
    const int start = ParseInt(label.text());
    // Also rules out a jump count of 0, by which JumpNumber would divide.
    if (count == start) return;
    Tween::Sequence()
        .Append(Tween::LocalMoveY(bouncing, 15, 0.1f))
        .Append(Tween::LocalMoveY(bouncing, 0, 0.1f))
        .SetLoops(4);
    // A rise of 3 takes 3 jumps of 1, and a rise of 250 takes 10 jumps of 25. Any fall is clamped
    // to -1, which sets the new number without rolling.
    StartRoutine(JumpNumber(start, count, static_cast<int>(std::clamp(int64_t{count} - start, int64_t{-1}, kMostJumps)),
                            &label));
}

} // namespace Brask
