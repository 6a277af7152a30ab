#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "game/model/clicked_handler.h"
#include "game/model/facility_types.h"
#include "game/model/ui_id.h"

namespace Moxhaven::Game {

class FacilityController;

/// A picture in the world: whatever stands lower on the map than `sortedAt` is drawn in front of it.
struct DrawnPicture {
    Rect bounds;
    float sortedAt = 0;
    SpritePtr look;
    /// The building itself, of its level or as a ruin or site, rather than a flag or a thing beside it.
    bool building = false;
};

/// A facility in the scene: a look for each state and level, the smoke between two looks, and the tip mark.
class FacilityView : public Component, public IClickedHandler {
    COMPONENT(FacilityView, Component)

public:
    virtual std::unique_ptr<FacilityController> GenerateContoller() = 0;
    void SetController(FacilityController& controller);

    /// Opens its panel, or over a building site the construction panel.
    void OnClicked() override;

    /// With `isFile` at once; otherwise a new building appears out of smoke.
    virtual void SetViewByState(bool isFile);
    virtual void SetViewByLevel(bool isFile);
    void SetTips(bool active);
    /// Where the tip mark is drawn, in the world, while it is shown.
    std::optional<Rect> ShownTipBounds() const;
    /// Drawn over everyone, the tip mark goes faint while it would cover a face, `elapsed` seconds after the last time.
    void FadeTip(bool overAFace, float elapsed) const;
    /// From 0 to 1.
    float TipOpacity() const;
    /// What is shown of it that stands on the ground, as drawn in the world.
    std::vector<DrawnPicture> ShownPictures() const;

    Vec3 GetDoorPos() const { return door ? door->position() : Vec3{}; }
    /// Where the disciple of a seat stands.
    Vec3 GetSlotPos(int index) const;

    FacilityType facilityType = FacilityType::None;

protected:
    /// `name` is what the log calls it.
    FacilityView(UIID panel, std::string_view name) : m_Panel(panel), m_Name(name) {}

    virtual void OpenUIElement();
    FacilityState state() const;
    int level() const;

    /// Its parent is what is shown and hidden.
    Ref<Node> tips;

private:
    static constexpr float PlayParticleEffectsTime = 1;

    void HideLooks();
    void ShowBuilding();
    void RaiseBuilding(bool withSmoke);
    Routine ShowBuildingAfter(float seconds);
    void EndEffect();

    Ref<Node> stateLockedObj, stateReadyToUnlockObj;
    /// From level 1.
    std::vector<Ref<Node>> stateObjList;
    OptionalRef<Node> navObstacleObj, roadObj, door;
    /// The tip mark's places over the building site and over the building.
    Ref<Node> pos1, pos2;
    /// By the seat's index, which counts from 1.
    std::vector<Ref<Node>> m_SlotPositions;

    UIID m_Panel;
    std::string_view m_Name;
    Ref<FacilityController> m_Controller;
    Ref<Node> m_ParticleEffects;
    RoutineHandle m_Raising;
    FIELDS(facilityType, stateLockedObj, stateReadyToUnlockObj, stateObjList, navObstacleObj, roadObj, door, tips, pos1,
           pos2, m_SlotPositions)
};

} // namespace Moxhaven::Game
