/*
 * Shows one facility in the world by switching scene nodes on and off, and answers taps on it.
 * State and level are not kept here but asked for each time, so SetController has to come before
 * whatever reads the state. A change of look hides the old one first, then shows the new one at
 * once or through a timed routine. While the smoke of that routine exists the tip stays hidden,
 * and the next change of look cancels both.
 */
#include "game/facilities/buildings/facility_view.h"

#include "engine/assets/assets.h"
#include "engine/render/sprite_renderer.h"
#include "engine/templates/template.h"
#include "framework/runtime/core/log.h"
#include "framework/runtime/events/event_system.h"
#include "framework/ui/manager/ui_mgr.h"
#include "game/facilities/buildings/facility_mgr.h"
#include "game/model/event_id.h"

namespace Moxhaven::Game {

void FacilityView::SetController(FacilityController& controller) {
    m_Controller = &controller;
}

FacilityState FacilityView::state() const {
    return m_Controller->GetState();
}

int FacilityView::level() const {
    return FacilityMgr::GetFacilityCurLevel(facilityType);
}

void FacilityView::OnClicked() {
    Log::i("{0} is clicked", m_Name);
    // A locked facility matches neither branch, so a tap on it is only logged.
    if (state() == FacilityState::Unlocked) OpenUIElement();
    if (state() == FacilityState::ReadyToUnlock) {
        UIMgr::S().OpenPanel(UIID::ConstructionFacilitiesPanel, Args{facilityType, 0});
    }
}

void FacilityView::OpenUIElement() {
    UIMgr::S().OpenPanel(m_Panel, Args{facilityType});
}

Vec3 FacilityView::GetSlotPos(int index) const {
    if (m_SlotPositions.empty()) return {};
    // An index out of range is held to the nearest end: with 4 positions, 9 gives element 3 and -1
    // gives element 0.
    return m_SlotPositions[std::clamp(index, 0, static_cast<int>(m_SlotPositions.size()) - 1)]->position();
}

namespace {

Rect DrawnBounds(const SpriteRenderer& renderer) {
    const Rect drawn = renderer.sprite->bounds();
    const Affine& toWorld = renderer.node().localToWorld();
    // The sprite's bounds are in pixels and are divided into the node's units before the
    // transform; only two opposite corners are carried over.
    return Rect::FromCorners(toWorld.Point(drawn.min() / PIXELS_PER_UNIT),
                             toWorld.Point(drawn.max() / PIXELS_PER_UNIT));
}

} // namespace

std::optional<Rect> FacilityView::ShownTipBounds() const {
    const auto mark = tips->GetComponentInChildren<SpriteRenderer>();
    if (!mark || !mark->sprite || !mark->node().activeInHierarchy()) return std::nullopt;
    return DrawnBounds(*mark);
}

void FacilityView::FadeTip(bool overAFace, float elapsed) const {
    // Faint enough that the face shows through, and still there to be tapped; it fades in a fifth of a second.
    constexpr float kFaint = 0.25f, kFadeTime = 0.2f;
    // In steps of 0.05 seconds over a face, alpha goes 1, 0.75, 0.5, 0.25 and stays there; away
    // from it, alpha climbs back at the same rate.
    if (const auto mark = tips->GetComponentInChildren<SpriteRenderer>())
        mark->color.a = std::clamp(mark->color.a + (overAFace ? -elapsed : elapsed) / kFadeTime, kFaint, 1.f);
}

float FacilityView::TipOpacity() const {
    const auto mark = tips->GetComponentInChildren<SpriteRenderer>();
    return mark ? mark->color.a : 0;
}

std::vector<DrawnPicture> FacilityView::ShownPictures() const {
    std::vector<DrawnPicture> pictures;
    for (const Ref<SpriteRenderer>& look : GetComponentsInChildren<SpriteRenderer>()) {
        if (look->order != 0 || !look->sprite) continue;
        const Node* node = &look->node();
        // Compares the sprite's own node, so a sprite on a child of a look does not count as the
        // building.
        const bool building =
            node == stateLockedObj.get() || node == stateReadyToUnlockObj.get() ||
            std::ranges::any_of(stateObjList, [&](const Ref<Node>& each) { return each.get() == node; });
        pictures.push_back({DrawnBounds(*look), node->localToWorld().origin.y, look->sprite, building});
    }
    return pictures;
}

void FacilityView::SetTips(bool active) {
    const bool isSite = state() == FacilityState::ReadyToUnlock;
    tips->SetPosition((isSite ? pos1 : pos2)->position());
    // Over the lobby's site the mark is moved, but it stays shown or hidden as it was.
    if (isSite && facilityType == FacilityType::Lobby) return;
    tips->parent()->SetActive(active && state() != FacilityState::Locked && !m_ParticleEffects);
}

void FacilityView::SetViewByState(bool isFile) {
    HideLooks();
    if (navObstacleObj) navObstacleObj->SetActive(true);
    // Off until ShowBuilding turns it on, so a ruin or a site has no road.
    if (roadObj) roadObj->SetActive(false);

    if (state() == FacilityState::Locked) {
        stateLockedObj->SetActive(true);
    } else if (state() == FacilityState::ReadyToUnlock) {
        stateReadyToUnlockObj->SetActive(true);
    } else if (isFile) {
        ShowBuilding();
    } else {
        // The lobby skips the smoke here but still goes through the routine, with a wait of 0.
        RaiseBuilding(facilityType != FacilityType::Lobby);
    }
}

void FacilityView::SetViewByLevel(bool isFile) {
    HideLooks();
    isFile ? ShowBuilding() : RaiseBuilding(true);
}

/// An effect that is still running ends too, or it would bring back a look of its own.
void FacilityView::HideLooks() {
    // Left running, the routine would show the building on top of the look that is chosen next.
    m_Raising.Stop();
    EndEffect();
    stateLockedObj->SetActive(false);
    stateReadyToUnlockObj->SetActive(false);
    for (const Ref<Node>& look : stateObjList) look->SetActive(false);
}

void FacilityView::ShowBuilding() {
    if (roadObj) roadObj->SetActive(true);
    // Level 1 is element 0. With 3 looks, level 4 logs the error and no look is shown.
    if (level() < 1 || level() > std::ssize(stateObjList)) return Log::e("Level is out of range");
    stateObjList[level() - 1]->SetActive(true);
}

void FacilityView::RaiseBuilding(bool withSmoke) {
    if (withSmoke) {
        SetTips(false);
        m_ParticleEffects = Require(Assets::Find<Template>("BuildSmokeHammer")).Instantiate();
        m_ParticleEffects->SetPosition(node().position());
    }
    m_Raising = StartRoutine(ShowBuildingAfter(withSmoke ? PlayParticleEffectsTime : 0));
}

Routine FacilityView::ShowBuildingAfter(float seconds) {
    co_await WaitSeconds(seconds);
    // The smoke is gone before the event is sent, so a listener that calls SetTips(true) is not
    // held back by it.
    EndEffect();
    ShowBuilding();
    EventSystem::S().Send(EventID::OnRawMaterialChangeEvent);
}

void FacilityView::EndEffect() {
    if (const Ref<Node> effect = std::exchange(m_ParticleEffects, nullptr)) effect->Destroy();
}

} // namespace Moxhaven::Game
