// The view of each kind of facility: which controller it makes, and which panel a tap opens.
#pragma once

#include "game/facilities/buildings/facility_view.h"
#include "game/facilities/library/kongfu_library.h"
#include "game/facilities/lobby/lobby_controller.h"
#include "game/facilities/patrol/patrol_room.h"
#include "game/facilities/practice/practice_field.h"
#include "game/facilities/workshops/workshop_controllers.h"

namespace Moxhaven::Game {

// These have no rules of their own.
using LivableRoomController = FacilityController;
using WarehouseController = FacilityController;
using KitchenController = FacilityController;
using BulletinBoardController = FacilityController;

// Ties a kind of view to the controller it makes, so that a concrete view has to name only its
// controller class, its panel and its log name.
template <class Controller>
class FacilityViewOf : public FacilityView {
public:
    // The caller owns the result. The view does not keep it here: SetController must still be
    // called before the state is read. The facility type is passed as it stands at the time of the
    // call, so it has to be set by then.
    std::unique_ptr<FacilityController> GenerateContoller() override {
        return std::make_unique<Controller>(facilityType, *this);
    }

protected:
    // The name is kept as a string_view, so its characters must outlive the view, as those of a
    // literal do.
    FacilityViewOf(UIID panel, std::string_view name) : FacilityView(panel, name) {}
};

struct LobbyView : FacilityViewOf<LobbyController> {
    // The base named here is FacilityView, since the template between the two declares no
    // COMPONENT of its own.
    COMPONENT(LobbyView, FacilityView)
    LobbyView() : FacilityViewOf(UIID::LobbyPanel, "Lobby") {}
};

// Its controller is an alias, so GenerateContoller makes a plain FacilityController, as it does
// for the warehouse, the kitchen and the bulletin board.
struct LivableRoomView : FacilityViewOf<LivableRoomController> {
    COMPONENT(LivableRoomView, FacilityView)
    LivableRoomView() : FacilityViewOf(UIID::LivableRoomPanel, "LivableRoom") {}
};

struct WarehouseView : FacilityViewOf<WarehouseController> {
    COMPONENT(WarehouseView, FacilityView)
    WarehouseView() : FacilityViewOf(UIID::WarehousePanel, "WarehouseView") {}
};

struct KitchenView : FacilityViewOf<KitchenController> {
    COMPONENT(KitchenView, FacilityView)
    KitchenView() : FacilityViewOf(UIID::KitchenPanel, "Kitchen") {}
};

struct ForgeHouseView : FacilityViewOf<ForgeHouseController> {
    COMPONENT(ForgeHouseView, FacilityView)
    ForgeHouseView() : FacilityViewOf(UIID::ForgeHousePanel, "ForgeHouse") {}
};

struct BaicaohuView : FacilityViewOf<BaicaohuController> {
    COMPONENT(BaicaohuView, FacilityView)
    BaicaohuView() : FacilityViewOf(UIID::BaicaohuPanel, "Baicaohu") {}
};

struct KongfuLibraryView : FacilityViewOf<KongfuLibraryController> {
    COMPONENT(KongfuLibraryView, FacilityView)
    KongfuLibraryView() : FacilityViewOf(UIID::KongfuLibraryPanel, "KongfuLibrary") {}
};

struct PatrolRoomView : FacilityViewOf<PatrolRoomController> {
    COMPONENT(PatrolRoomView, FacilityView)
    PatrolRoomView() : FacilityViewOf(UIID::PatrolRoomPanel, "PatrolRoom") {}
};

/// A built field flies a flag, which moves with the level.
class PracticeFieldView : public FacilityViewOf<PracticeFieldController> {
    COMPONENT(PracticeFieldView, FacilityView)

public:
    PracticeFieldView() : FacilityViewOf(UIID::PracticeFieldPanel, "PracticeField") {}
    // Runs the common change of look first, then shows the flag only if the field is unlocked, and
    // places it.
    void SetViewByState(bool isFile) override;
    void SetViewByLevel(bool isFile) override;

private:
    // Both overrides end with this, so the flag follows the level after either kind of change.
    void RefreshFlagPos();

    Ref<Node> m_Flag;
    // Level 1 uses the first place, and a level beyond the list uses the last.
    std::vector<Ref<Node>> m_FlagPos;
    FIELDS(m_Flag, m_FlagPos)
};

/// Opens in any state. Its tip mark is the tasks' to light, with `OnSendBulletinBoardFacility` {bool}.
class BulletinBoardView : public FacilityViewOf<BulletinBoardController> {
    COMPONENT(BulletinBoardView, FacilityView)

public:
    BulletinBoardView() : FacilityViewOf(UIID::BulletinBoardPanel, "BulletinBoard") {}
    // Replaces the common handler entirely, so the tap is not logged either.
    void OnClicked() override;

private:
    void WhenCreated() override;
    // Ignored until the lobby is unlocked; the key is not used.
    void SetBulletinBoardTip(int key, const Args& param);
};

} // namespace Moxhaven::Game
