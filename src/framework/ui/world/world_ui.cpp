/*
 * Carries a world point over to the UI in two stages. A changed setting goes through UpdateBinding
 * to the subclass hook, which hands the target and offsets to the binding. AfterFrame then
 * refreshes the binding while the point is near the view or a change is pending. The binding
 * projects the point through the main camera to viewport shares, and the UI camera turns those
 * into a place for the node.
 */
#include "framework/ui/world/world_ui.h"

#include "engine/render/camera.h"
#include "framework/ui/manager/ui_mgr.h"

namespace Brask {

void WorldUIBinding::Set(Node* ui, Vec3 position, Vec3 uiOffset, Vec3 worldOffset) {
    m_BindMode = ui ? BindMode::Position : BindMode::None;
    m_TargetUI = ui;
    m_TargetPosition = position;
    m_UIOffset = uiOffset;
    m_WorldOffset = worldOffset;
    m_IsDirty = true;
}

void WorldUIBinding::Set(Node* ui, Node* worldObj, Vec3 uiOffset, Vec3 worldOffset) {
    // Stores the offsets and marks the binding dirty, but also picks Position mode, so the mode
    // has to be set again afterwards.
    Set(ui, Vec3(), uiOffset, worldOffset);
    m_BindMode = ui && worldObj ? BindMode::Transform : BindMode::None;
    m_TargetObject = worldObj;
}

void WorldUIBinding::Refresh() {
    if (!m_TargetUI) return;
    if (m_BindMode == BindMode::Position) ScenePosition2UIPosition(m_TargetPosition + m_WorldOffset);
    if (m_BindMode == BindMode::Transform && m_TargetObject)
        ScenePosition2UIPosition(m_TargetObject->position() + m_WorldOffset);
}

void WorldUIBinding::ScenePosition2UIPosition(Vec3 posInScene) {
    const Vec2 viewport = Require(Camera::Main()).WorldToViewportPoint(posInScene.xy());
    const Vec2 onCanvas = UIMgr::S().uiRoot()->uiCamera()->ViewportToWorldPoint(viewport);
    // The flag is cleared on each pass. It forces a move even when the point stands still, since a
    // new UI offset does not show in the comparison.
    if (!std::exchange(m_IsDirty, false) && onCanvas == m_OldPos) return;
    m_OldPos = onCanvas;
    m_TargetUI->SetPosition(onCanvas);
    // The UI offset is added in the parent's units, after the world placement. The old local z is
    // dropped, so the offset's z alone decides it.
    m_TargetUI->SetLocalPosition(Vec3(m_TargetUI->localPosition().xy()) + m_UIOffset);
}

void WorldUI::UpdateBinding() {
    if (!m_TargetUI) return;
    m_IsDirty = true;
    OnWorldUIBinding();
}

void WorldUI::SetDirty() {
    m_IsDirty = true;
    m_Binding.SetDirty();
}

bool WorldUI::IsWorldPositionInView(Vec3 pos) {
    const Camera& camera = Require(Camera::Main());
    m_ViewPos = {camera.WorldToViewportPoint(pos.xy()), pos.z - camera.node().position().z};
    const auto isNear = [](float share) { return share >= -0.2f && share <= 1.2f; };
    return isNear(m_ViewPos.x) && isNear(m_ViewPos.y);
}

void WorldUI::AfterFrame() {
    // IsNeedUpdate is asked before the dirty flag, so a bound subclass that tests the view also
    // updates zPos() in a dirty frame.
    if (!m_Binding.isBound() || (!IsNeedUpdate() && !m_IsDirty)) return;
    m_IsDirty = false;
    m_Binding.Refresh();
}

void WorldUIBindTransform::OnWorldUIBinding() {
    if (m_FollowObject) m_Binding.Set(targetUI(), m_FollowObject.get(), uiOffset(), worldOffset());
}

} // namespace Brask
