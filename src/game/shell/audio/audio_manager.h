#pragma once

#include "base/geometry.h"
#include "framework/runtime/core/singleton.h"
#include "framework/runtime/events/event_register_helper.h"
#include "game/model/facility_types.h"
#include "game/model/mgr.h"

namespace Moxhaven::Game {

/// Which sound goes with which event or action of the game. `AudioMgr` plays them, and minds the player's switches.
class AudioManager : public TSingleton<AudioManager>, public IMgr {
public:
    void OnInit() override;
    void OnDestroyed() override { m_Listeners.UnRegisterAll(); }

    /// What a panel's button sounds like, and a panel as it opens.
    void PlayButtonSound() const;
    void PlayInterfaceSound() const;

    void PlayCharacterAttackedSound(Vec3 pos) const;
    void PlayCharacterDeadSound(bool isWoman, Vec3 pos) const;
    void PlayEnemyAttackSound(const std::string& soundName) const;
    /// Only what is picked by hand makes a sound.
    void PlayCollectSound(int keyID) const;
    void PlayForgeSound(Vec3 pos) const;
    void PlayPoundSound(Vec3 pos) const;
    void PlaySweepSound(Vec3 pos) const;
    void PlayCollectWuwoodOrRockSound(CollectedObjType objType, Vec3 pos) const;
    void PlayFacilityBuildOrUpgradSound() const;

private:
    EventRegisterHelper m_Listeners;
};

} // namespace Moxhaven::Game
