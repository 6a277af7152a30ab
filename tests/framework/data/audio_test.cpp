/*
 * Plays two synthesised clips through the audio manager and judges it by the samples that the
 * mixer gives back. Loudness lets clips load, mixes a stretch and returns its peak; since mixing
 * moves playback on, calls one after another hear successive stretches. Ends are counted
 * separately by m_CountEnd as scene time runs. Beep lasts one second and Tune two, and the waiting
 * times in the tests are chosen around those lengths.
 */
#include "engine/audio/mixer.h"
#include "engine/render/camera.h"
#include "framework/data/audio/audio_mgr.h"
#include "framework/data/audio/audio_unit.h"
#include "support/content_test.h"

namespace Brask {
namespace {

class AudioTest : public ContentTest {
protected:
    AudioTest() {
        // Normalising to -6 dB gives a peak of about 0.5, the figure that the loudness checks
        // start from.
        Put("sound/Beep.sox", "synth 1 sine 441\nmix norm -6\n");
        // Raised off the middle, so that a gap at the loop point would be a step.
        Put("sound/Tune.sox", "synth 2 sine 441 vol 0.5 dcshift 0.25\nmix norm -6\n");
        // An asset that exists but is no sound, for the test of bad names.
        Put("ui/Shop.xml", "<Node/>");
        PackAndMount();
        // A sound at the origin is ten units from the camera; one at x = 20 is about 22 away.
        Node::Create("Camera")->AddComponent<Camera>()->node().SetPosition({0, 0, -10});
    }

    /// The peak of what the loudspeaker would play over the next `seconds`, once pending clips have loaded.
    static float Loudness(float seconds = 0.02f) {
        RunFrames(4);
        std::vector<StereoSample> samples(static_cast<size_t>(seconds * Mixer::kSampleRate));
        Mixer::Mix(samples);
        return std::ranges::max(samples, {}, &StereoSample::left).left;
    }

    AudioMgr& m_Audio = AudioMgr::S();
    int m_Ends = 0;
    AudioMgr::Listener m_CountEnd = [this] { ++m_Ends; };
};

TEST_F(AudioTest, MusicLoopsWithoutAGapAndFollowsItsSwitch) {
    const int id = m_Audio.PlayBg("Tune");
    m_Audio.OnSingletonInit();
    // Asking for the track that is already playing keeps it and its id.
    EXPECT_EQ(m_Audio.PlayBg("Tune"), id);
    // Stops 0.01 s short of the two-second end, so the 0.02 s mixed next straddles the loop point.
    Loudness(1.99f);
    // The tune climbs at most 0.02 a sample, and the codec's first samples a little more; a gap would drop by 0.17.
    std::vector<StereoSample> seam(static_cast<size_t>(0.02f * Mixer::kSampleRate));
    Mixer::Mix(seam);
    for (size_t i = 1; i < seam.size(); ++i)
        ASSERT_LT(std::abs(seam[i].left - seam[i - 1].left), 0.06f) << "a step at sample " << i << " of the seam";
    // A 441 Hz wave takes about 2.3 ms, so a slice of 4 ms is sure to contain a crest.
    for (int slice = 0; slice < 6; ++slice) EXPECT_NEAR(Loudness(0.004f), 0.5, 0.1);

    // Music has a switch of its own and must ignore this one.
    m_Audio.SetIsSoundEnable(false);
    EXPECT_GT(Loudness(), 0.4);
    m_Audio.SetIsMusicEnable(false);
    EXPECT_EQ(Loudness(), 0);
    m_Audio.SetIsMusicEnable(true);
    m_Audio.SetVolume(id, 0.5f);
    EXPECT_NEAR(Loudness(), 0.25, 0.05);

    EXPECT_NE(m_Audio.PlayBg("Beep"), id);
    // The new track has replaced the old one, whose id no longer stops anything.
    EXPECT_FALSE(m_Audio.Stop(id));
}

TEST_F(AudioTest, TheSoundSwitchReachesPlacedSoundsAndTheirListenersRunAnyway) {
    m_Audio.SetIsSoundEnable(false);
    m_Audio.PlaySound3D("Beep", {}, false, m_CountEnd);
    EXPECT_EQ(Loudness(), 0);
    // The listener is owed its call although nothing can be heard: not yet after 1.05 s, but by
    // 1.25 s.
    RunSeconds(1.05);
    EXPECT_EQ(m_Ends, 0);
    RunSeconds(0.2);
    EXPECT_EQ(m_Ends, 1);

    m_Audio.SetIsSoundEnable(true);
    m_Audio.PlaySound3D("Beep", {});
    EXPECT_NEAR(Loudness(), 0.5 * 0.75, 0.05);
    m_Audio.SetIsSoundEnable(false);
    EXPECT_EQ(Loudness(), 0);
    ForgetTheProcess();
    // Asked for afresh through S(), to show that the switch was stored and not merely held in
    // memory.
    EXPECT_FALSE(AudioMgr::S().isSoundEnable());
}

TEST_F(AudioTest, AChannelForgetsWhereItsLastSoundWas) {
    const int far = m_Audio.PlaySound3D("Beep", {20, 0, 0});
    EXPECT_EQ(Loudness(), 0);
    m_Audio.Stop(far);
    // If the freed channel kept its far position, this plain sound would be faint or silent and
    // not 0.5. The far sound after it must add nothing.
    m_Audio.PlaySound("Beep");
    m_Audio.PlaySound3D("Beep", {20, 0, 0});
    EXPECT_NEAR(Loudness(), 0.5, 0.05);
}

TEST_F(AudioTest, NoChannelIsLostToACrowdOrToABadName) {
    for (int i = 0; i < 12; ++i)
        for (const char* name : {"Beep", "Nothing", "Shop"}) m_Audio.PlaySound(name, false, m_CountEnd);
    RunSeconds(2);
    EXPECT_EQ(m_Ends, 12);
    EXPECT_TRUE(WasLogged("Asset Is Invalid AudioClip:Shop"));
    // Neither extra channel nodes nor loaders may be left behind by the crowd or by the failed
    // loads.
    EXPECT_EQ(m_Audio.node().childCount(), 5);
    EXPECT_EQ(ResLoader::activeResLoaderCount(), 0);
}

TEST_F(AudioTest, PausingHoldsTheEndBackAndStoppingCancelsIt) {
    const int id = m_Audio.PlaySound("Tune", false, m_CountEnd);
    RunSeconds(1.2);
    m_Audio.Pause(id);
    RunSeconds(5);
    EXPECT_EQ(Loudness(), 0);
    m_Audio.Resume(id);
    // 1.2 + 0.9 = 2.1 s played, and loading still holds the two-second clip's end back; 0.2 s more
    // brings it. The five paused seconds do not count.
    RunSeconds(0.9);
    EXPECT_EQ(m_Ends, 0);
    RunSeconds(0.2);
    EXPECT_EQ(m_Ends, 1);

    const int second = m_Audio.PlaySound("Beep");
    RunFrames(4);
    m_Audio.Pause(second);
    m_Audio.Resume(second);
    m_Audio.Stop(second);
    m_Audio.PlaySound("Tune", false, m_CountEnd);
    // Past the stopped Beep's one second and short of Tune's two, so a leftover timer would show
    // here as a second end.
    RunSeconds(1.5);
    EXPECT_EQ(m_Ends, 1) << "the stopped clip's timer must not end the channel's next one";
}

TEST_F(AudioTest, AFinishListenerMayStartTheNextTrack) {
    // The next track starts inside the end call of the one before it, while that one is still
    // being finished.
    m_Audio.PlayBg("Beep", false, [this] { m_Audio.PlayBg("Tune", false); });
    RunSeconds(1.5);
    EXPECT_GT(Loudness(), 0.4);
}

TEST_F(AudioTest, ASingleSoundPlaysOnceAtATime) {
    const int first = m_Audio.PlaySoundSingleton("Beep", false);
    // -1 means refused because it is already playing. PlaySoundShoot gives the running sound's id
    // instead, and passing true starts a new one with a higher id.
    EXPECT_EQ(m_Audio.PlaySoundSingleton("Beep", false), -1);
    EXPECT_EQ(m_Audio.PlaySoundShoot("Beep"), first);
    EXPECT_GT(m_Audio.PlaySoundSingleton("Beep", true), first);
    RunSeconds(1.5);
    EXPECT_GT(m_Audio.PlaySoundSingleton("Beep", false), 0);
}

} // namespace
} // namespace Brask
