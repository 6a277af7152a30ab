#include "engine/audio/audio_device.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>

namespace {

long Threads() {
    const std::filesystem::directory_iterator tasks("/proc/self/task");
    return std::distance(begin(tasks), end(tasks));
}

TEST(AudioDeviceTest, NothingOfTheSoundSystemRunsInTheBackground) {
    // This device plays on a thread of its own without a sound card, as a real one does.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const long alone = Threads();
    AudioDevice speaker;
    ASSERT_GT(Threads(), alone);

    speaker.SetPaused(true);
    EXPECT_EQ(Threads(), alone);
    speaker.SetPaused(true);
    EXPECT_EQ(Threads(), alone);
    speaker.SetPaused(false);
    EXPECT_GT(Threads(), alone);
}

} // namespace
