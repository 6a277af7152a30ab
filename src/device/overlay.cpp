/*
 * Stacks template screens over one another and hands the back key to the last overlay in the
 * scene's list.
 */
#include "device/overlay.h"

#include "engine/assets/assets.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/templates/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace Device {

Overlay& Overlay::Show(const std::string& templateName) {
    const Ref<Node> screen = Require(Assets::Find<Template>(templateName)).Instantiate();
    screen->GetComponent<Canvas>()->order += static_cast<int>(Scene::FindComponents<Overlay>().size());
    return *screen->GetComponent<Overlay>();
}

void Overlay::OnClick(std::string_view buttonName, Action action) {
    node().FindByName(buttonName)->GetComponent<Button>()->onClick.Add(std::move(action));
}

void Overlay::WhenCreated() {
    Scene::At(FramePhase::Begin).Add({this, &Overlay::TakeBackKey});
}

void Overlay::TakeBackKey() {
    if (!Input::GetKeyDown(KeyCode::Escape) || Scene::FindComponents<Overlay>().back() != this) return;
    // Swallowed before onBack runs: if that closes this overlay, the one beneath becomes the last
    // and would otherwise take the same press.
    Input::SwallowKeyDown(KeyCode::Escape);
    onBack();
}

} // namespace Device
