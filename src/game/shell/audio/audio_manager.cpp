/*
 * Turns game events and direct calls into clips for `AudioMgr`. `OnInit` subscribes the events of
 * a table, each with a handler that plays its clip without a position. The other methods are
 * called directly, and those for sounds in the world take the place to play them at. The listeners
 * stay until `OnDestroyed` takes them off.
 */
#include "game/shell/audio/audio_manager.h"

#include "base/format.h"
#include "base/random.h"
#include "framework/data/audio/audio_mgr.h"
#include "game/model/define.h"
#include "game/model/event_id.h"
#include "game/model/item_types.h"

namespace Moxhaven::Game {
namespace {

// A new row is enough to give another event a sound, because `OnInit` registers whatever stands
// here. Events may share a clip, as the two facility ones do.
constexpr std::pair<EventID, const char*> kEventSounds[] = {
    {EventID::OnCharacterUpLevel, Define::SOUND_CHARACTER_LEVEL_UP},
    {EventID::OnUpgradeFacility, Define::SOUND_BLEVELUP},
    {EventID::OnBattleSuccessed, Define::SOUND_BATTLE_WIN},
    {EventID::OnBattleFailed, Define::SOUND_BATTLE_LOSE},
    {EventID::OnAddCharacter, Define::SOUND_RECRUIT},
    {EventID::OnStartUnlockFacility, Define::SOUND_FACILITY_BUILD_UPGRAD},
    {EventID::OnStartUpgradeFacility, Define::SOUND_FACILITY_BUILD_UPGRAD},
};

void Play(const std::string& clip) {
    AudioMgr::S().PlaySound(clip);
}

void PlayAt(const std::string& clip, Vec3 pos) {
    AudioMgr::S().PlaySound3D(clip, pos);
}

} // namespace

void AudioManager::OnInit() {
    m_Listeners.eventSystem = &EventSystem::S();
    // Each handler holds its own copy of the clip pointer, so it does not depend on the loop
    // variable.
    for (const auto& sound : kEventSounds) m_Listeners.Register(sound.first, [clip = sound.second] { Play(clip); });
}

void AudioManager::PlayButtonSound() const {
    Play(Define::SOUND_UI_BTN);
}

void AudioManager::PlayInterfaceSound() const {
    Play(Define::SOUND_INTERFACE);
}

void AudioManager::PlayCharacterAttackedSound(Vec3 pos) const {
    // Draws one of several numbered clips, such as Hit1, so that repeated blows vary.
    PlayAt(Concat("Hit", Random::Range(1, 5)), pos);
}

void AudioManager::PlayCharacterDeadSound(bool isWoman, Vec3 pos) const {
    // Women have one fixed clip, while the others draw a numbered one such as Death_1.
    PlayAt(isWoman ? Define::SOUND_DEATH_GIRL : Concat("Death_", Random::Range(1, 3)), pos);
}

void AudioManager::PlayEnemyAttackSound(const std::string& soundName) const {
    // An enemy without a sound name attacks silently.
    if (!soundName.empty()) Play(soundName);
}

void AudioManager::PlayCollectSound(int keyID) const {
    using enum RawMaterial;
    constexpr RawMaterial kPicked[] = {Vine, LotusRoot, LotusLeaf, Lotus, Ganoderma};
    // An ID that matches none of the listed materials is simply ignored, so callers may pass any
    // item.
    if (std::ranges::count(kPicked, static_cast<RawMaterial>(keyID)) > 0) Play(Define::SOUND_COLLECT);
}

void AudioManager::PlayForgeSound(Vec3 pos) const {
    PlayAt(Define::SOUND_FORGE, pos);
}

void AudioManager::PlayPoundSound(Vec3 pos) const {
    PlayAt(Define::SOUND_POUND, pos);
}

void AudioManager::PlaySweepSound(Vec3 pos) const {
    // Sweeping borrows the collecting clip, so a change to that clip is heard in both.
    PlayAt(Define::SOUND_COLLECT, pos);
}

void AudioManager::PlayCollectWuwoodOrRockSound(CollectedObjType objType, Vec3 pos) const {
    using enum CollectedObjType;
    // Both woods share one clip and both rocks another; other types stay silent.
    if (objType == WuWood || objType == SilverWood) PlayAt(Define::SOUND_LUMBER, pos);
    if (objType == QingRock || objType == CloudRock) PlayAt(Define::SOUND_MINE, pos);
}

void AudioManager::PlayFacilityBuildOrUpgradSound() const {
    Play(Define::SOUND_FACILITY_BUILD_UPGRAD);
}

} // namespace Moxhaven::Game
