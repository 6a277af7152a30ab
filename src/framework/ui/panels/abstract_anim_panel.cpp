/*
 * Plays a panel's entrance and exit with the animation on its own node, and named parts inside it
 * on request. OnUIInit connects the animation's signals to the four hooks; opening or hiding then
 * starts the animation, and the signals call the hooks as it proceeds. BeforDestroy disconnects
 * them again.
 */
#include "framework/ui/panels/abstract_anim_panel.h"

#include "engine/ui/ui_animation.h"
#include "framework/runtime/core/log.h"

namespace Brask {

void AbstractAnimPanel::OnUIInit() {
    AnimEvtIntegration(true);
    for (const Ref<UiAnimation>& element : GetComponentsInChildren<UiAnimation>()) {
        // Both flags are set before Initialise, so that it already finds them.
        element->startHidden = true;
        element->animateAtStart = false;
        element->Initialise();
    }
}

void AbstractAnimPanel::OnOpen() {
    if (const auto element = GetComponent<UiAnimation>()) element->Show();
}

void AbstractAnimPanel::HideSelfWithAnim() {
    if (const auto element = GetComponent<UiAnimation>()) element->Hide();
}

void AbstractAnimPanel::BeforDestroy() {
    Super::BeforDestroy();
    AnimEvtIntegration(false);
    m_ShowSubElementCalls.clear();
    m_HideSubElementCalls.clear();
}

void AbstractAnimPanel::AnimEvtIntegration(bool state) {
    const auto element = GetComponent<UiAnimation>();
    if (!element) return;
    const auto wire = [&](Signal<>& signal, void (AbstractAnimPanel::*hook)()) {
        // Removing first keeps each hook connected at most once, however often this runs. The
        // hooks are virtual, so a subclass's override is the one called.
        signal.Remove({this, hook});
        if (state) signal.Add({this, hook});
    };
    wire(element->onInStart, &AbstractAnimPanel::OnPanelShowBegin);
    wire(element->onInFinish, &AbstractAnimPanel::OnPanelShowComplete);
    wire(element->onOutStart, &AbstractAnimPanel::OnPanelHideBegin);
    wire(element->onOutFinish, &AbstractAnimPanel::OnPanelHideComplete);
}

void AbstractAnimPanel::Announce(std::string_view step, Action& listener) {
    Log::i("{0}{1}", uiName(), step);
    // The listener is cleared before it is called, so it can install a successor for the next time
    // without having it wiped.
    std::exchange(listener, nullptr)();
}

void AbstractAnimPanel::ShowSubElements(const std::string& elementName, const Action& callOnComplete) {
    PlaySubElements(elementName, true, callOnComplete);
}

void AbstractAnimPanel::HideSubElements(const std::string& elementName, const Action& callOnComplete) {
    PlaySubElements(elementName, false, callOnComplete);
}

void AbstractAnimPanel::PlaySubElements(const std::string& elementName, bool show, const Action& callOnComplete) {
    // The panel's own name is refused, which leaves the root animation to OnOpen and
    // HideSelfWithAnim.
    if (elementName == uiName()) return;
    Action& attached = (show ? m_ShowSubElementCalls : m_HideSubElementCalls)[elementName];
    for (const Ref<UiAnimation>& element : GetComponentsInChildren<UiAnimation>()) {
        const std::string& name = element->elementName.empty() ? element->node().name() : element->elementName;
        // An element without a name of its own goes by its node's name. One that is already in the
        // wanted state is skipped, and this call attaches no callback to it.
        if (&element->node() == &node() || name != elementName || element->isVisible() == show) continue;

        Signal<>& finished = show ? element->onInFinish : element->onOutFinish;
        finished.Remove(std::exchange(attached, callOnComplete));
        // Attached before the animation starts, so that one finishing at once still reports.
        finished.Add(callOnComplete);
        show ? element->Show() : element->Hide();
    }
}

} // namespace Brask
