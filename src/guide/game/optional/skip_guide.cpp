/*
 * Runs a step in which only the skip button, and the background if allowed, takes presses. The hit
 * test notes whether the button was pressed; the tap then reports to the whole guide or finishes
 * just this step.
 */
#include "guide/game/optional/skip_guide.h"

#include "engine/ui/ui_events.h"
#include "framework/runtime/text/helper_parse.h"
#include "framework/ui/manager/ui_mgr.h"
#include "game/model/ui_id.h"
#include "guide/engine/guide.h"
#include "guide/engine/node_finders.h"

namespace Moxhaven::Game {

void SkipGuideCommand::SetParam(const Args& pv) {
    // Without a parameter the member keeps its default.
    if (!pv.empty()) m_NeedBg = Helper::String2Bool(TextAt(pv, 0));
}

void SkipGuideCommand::OnStart() {
    UIMgr::S().OpenTopPanel(UIID::SkipGuidePanel, nullptr);
    const Ref<Node> skipButton = UINodeFinder::FindTransformInPanel("SkipGuidePanel", "SkipButton");
    m_BgBtn = UINodeFinder::FindTransformInPanel("SkipGuidePanel", "BgButton");
    if (!skipButton) Log::w("=======skipguide uinode is null=======");
    LetPressesReachOnly(skipButton);
}

void SkipGuideCommand::OnFinish(bool forceClean) {
    ButtonHackCommand::OnFinish(forceClean);
    UIMgr::S().ClosePanelAsUIID(UIID::SkipGuidePanel);
}

bool SkipGuideCommand::IsHitWhiteObject(const Node& hit) {
    // The test has a side effect that OnTargetTapped relies on, so it must run before the tap is
    // handled.
    if (&hit == targetButton()) m_FinishGuide = true;
    return ButtonHackCommand::IsHitWhiteObject(hit) || (m_NeedBg && &hit == m_BgBtn.get());
}

void SkipGuideCommand::OnTargetTapped(Node& target) {
    Log::w("=====Click down=====");
    if (m_FinishGuide)
        guideStep->guide().OnStepFinish(*guideStep, true);
    else
        FinishStep();
    UiEvents::SendClick(target);
}

void SkipGuidePanel::OnOpen() {
    Log::w("=====skip guide=====");
    // Ends the blink of an earlier opening, or two would fade the same text.
    m_Blink.Kill();
    m_Blink = Tween::Sequence(this)
                  .Append(Tween::Fade(*m_Text0, 0.1f, 1))
                  .Append(Tween::Fade(*m_Text0, 1, 1.5f))
                  .SetLoops(-1);
}

} // namespace Moxhaven::Game
