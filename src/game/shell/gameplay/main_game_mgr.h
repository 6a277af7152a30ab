/*
 * Gives the rest of the game one place to reach the feature managers. The accessors hand out the
 * members that `OnInit` fills one by one, and `isInited` tells when the whole set is ready for
 * use.
 */
#pragma once

#include "framework/runtime/core/mono_singleton.h"
#include "game/model/mgr.h"

namespace Moxhaven::Game {

// Forward declarations are enough for the `Ref` members here; code that calls through an accessor
// must include that manager's own header.
class BattleFieldMgr;
class ChapterMgr;
class CharacterMgr;
class CommonTaskMgr;
class FacilityMgr;
class InventoryMgr;
class KongfuLibraryMgr;
class MainCamera;
class MainTaskMgr;
class RawMatCollectSystem;
class RecruitDiscipleMgr;

/// Creates the managers of the game's features, as components of its own node, and updates them.
/// Each is null until `OnInit` has come to it: `MainGameMgr::S().inventoryMgr()->AddItem(...)`.
class MainGameMgr : public TMonoSingleton<MainGameMgr>, public IMgr {
    COMPONENT(MainGameMgr, TMonoSingleton<MainGameMgr>)

public:
    void OnInit() override;
    void OnUpdate() override;
    // Turns true at the end of `OnInit`, so a manager that is no longer null may still be waiting
    // for its restored state.
    bool isInited() const { return m_IsInited; }

    // The accessors return the member itself. A `Ref` copied from one before `OnInit` stays null,
    // so fetch it again when it is needed.
    const Ref<CharacterMgr>& characterMgr() const { return m_CharacterMgr; }
    const Ref<FacilityMgr>& facilityMgr() const { return m_FacilityMgr; }
    const Ref<InventoryMgr>& inventoryMgr() const { return m_InventoryMgr; }
    const Ref<KongfuLibraryMgr>& kongfuLibraryMgr() const { return m_KongfuLibraryMgr; }
    const Ref<MainTaskMgr>& mainTaskMgr() const { return m_MainTaskMgr; }
    const Ref<CommonTaskMgr>& commonTaskMgr() const { return m_CommonTaskMgr; }
    const Ref<ChapterMgr>& chapterMgr() const { return m_ChapterMgr; }
    const Ref<RecruitDiscipleMgr>& recruitDisciplerMgr() const { return m_RecruitDisciplerMgr; }
    const Ref<BattleFieldMgr>& battleFieldMgr() const { return m_BattleFieldMgr; }
    const Ref<RawMatCollectSystem>& rawMatCollectSystem() const { return m_RawMatCollectSystem; }
    // Looked up in the scene by `OnInit`, not added to this node.
    const Ref<MainCamera>& mainCamera() const { return m_MainCamera; }

private:
    // Defined in the source file, so it can be used only there.
    template <class Manager>
    void Create(Ref<Manager>& manager);
    /// Swallows touches for a moment.
    void OnShowMaskWithAlphaZeroPanelCallBack();

    Ref<CharacterMgr> m_CharacterMgr;
    Ref<FacilityMgr> m_FacilityMgr;
    Ref<InventoryMgr> m_InventoryMgr;
    Ref<KongfuLibraryMgr> m_KongfuLibraryMgr;
    Ref<MainTaskMgr> m_MainTaskMgr;
    Ref<CommonTaskMgr> m_CommonTaskMgr;
    Ref<ChapterMgr> m_ChapterMgr;
    Ref<RecruitDiscipleMgr> m_RecruitDisciplerMgr;
    Ref<BattleFieldMgr> m_BattleFieldMgr;
    Ref<RawMatCollectSystem> m_RawMatCollectSystem;
    Ref<MainCamera> m_MainCamera;
    bool m_IsInited = false;
    // The timer that will close the mask, kept so that a repeated event can cancel it.
    int m_TimerID = -1;
};

} // namespace Moxhaven::Game
