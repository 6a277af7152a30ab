/*
 * Starts the menu or battle track through `AudioMgr` and keeps the returned channel in a global,
 * by which the volume, stop, pause and resume calls reach it.
 */
#include "game/shell/audio/music_mgr.h"

#include "framework/data/audio/audio_mgr.h"
#include "game/model/define.h"

namespace Moxhaven::Game {

void MusicMgr::PlayMenuMusic() {
    Play(Define::MUSIC_MENU, 0.5f);
}

void MusicMgr::PlayBattleMusic() {
    Play(Define::MUSIC_BATTLE, 1);
}

void MusicMgr::Play(const std::string& name, float volume) {
    m_IsBgMusicPlaying = true;
    // The channel must be stored before the volume is set, or the volume would go to the
    // previously stored channel.
    AudioUnitID::MUSIC_BGID = AudioMgr::S().PlayBg(name);
    AudioMgr::S().SetVolume(AudioUnitID::MUSIC_BGID, volume);
}

void MusicMgr::StopBgMusic() {
    m_IsBgMusicPlaying = false;
    AudioMgr::S().Stop(AudioUnitID::MUSIC_BGID);
}

void MusicMgr::PauseBgMusic() {
    // Pausing clears the flag just as stopping does, so `isBgMusicPlaying` cannot tell the two
    // apart.
    m_IsBgMusicPlaying = false;
    AudioMgr::S().Pause(AudioUnitID::MUSIC_BGID);
}

void MusicMgr::ResumeBgMusic() {
    m_IsBgMusicPlaying = true;
    AudioMgr::S().Resume(AudioUnitID::MUSIC_BGID);
}

} // namespace Moxhaven::Game
