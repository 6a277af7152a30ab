#pragma once

#include "framework/runtime/core/singleton.h"
#include "game/model/game_namespace.h"

namespace Moxhaven::Game {

namespace AudioUnitID {
/// The channel of the background music.
inline int MUSIC_BGID = 0;
} // namespace AudioUnitID

/// Chooses the background music and its volume.
class MusicMgr : public TSingleton<MusicMgr> {
public:
    void PlayMenuMusic();
    void PlayBattleMusic();
    void StopBgMusic();
    void PauseBgMusic();
    void ResumeBgMusic();

    bool isBgMusicPlaying() const { return m_IsBgMusicPlaying; }

private:
    void Play(const std::string& name, float volume);

    bool m_IsBgMusicPlaying = false;
};

} // namespace Moxhaven::Game
