/*
 * Checks that an order can be carried out, and notes when a transfer last moved.
 */
#include "framework/data/downloads/download_callbacks.h"

#include "base/wall_clock.h"
#include "framework/runtime/core/log.h"

namespace Brask {

bool DownloadOrder::CheckIsComplete() const {
    if (uri.empty())
        Log::e("uri is empty");
    else if (localPath.empty())
        Log::e("LocalPath is empty");
    else if (!onError || !onFinshed)
        Log::e("onError & onFinshed should not be null!");
    else
        return true;
    return false;
}

int64_t StallWatch::currentTimeTick() {
    // Fractions are dropped: a change at 100.9 s and a look at 111.0 s give 111 - 100 = 11, which
    // is already a stall.
    return WallClock::Now().ticks() / TimeSpan::kTicksPerSecond;
}

bool StallWatch::Advance(double progress) {
    if (std::exchange(m_PreSize, progress) == progress) return false;
    m_LastChangeTime = currentTimeTick();
    return true;
}

} // namespace Brask
