/*
 * Finds the channel name by asking the installed package first and the mediation configuration
 * second. `SplitAppHandler::Init` has to run before the package can answer.
 */
#include "services/platform/startup/distribution_channel.h"

#include "engine/bridge/android.h"
#include "framework/runtime/core/log.h"
#include "framework/runtime/core/singleton.h"

namespace Brask {
namespace {

constexpr const char* CHANNEL_READER_CLASS = "com.moxhaven.sdk.ChannelReader";

// Both objects stay empty until `SplitAppHandler::Init` fills them.
struct ChannelReader : TSingleton<ChannelReader> {
    AndroidObject m_ChannelObject, m_CurrentActivity;
};

} // namespace

std::string DistributionChannel() {
    return Android::IsPresent() ? Android::Class(MEDIATION_CONFIG_CLASS).Call<std::string>("getChannel") : "";
}

void SplitAppHandler::Init() {
    ChannelReader::S().m_CurrentActivity = Android::CurrentActivity();
    ChannelReader::S().m_ChannelObject = Android::New(CHANNEL_READER_CLASS);
}

std::optional<std::string> SplitAppHandler::GetChannelId() {
    const ChannelReader& reader = ChannelReader::S();
    // The object only shows that `Init` has run; the reading itself is a static call that is given
    // the stored activity.
    if (!reader.m_ChannelObject) return std::nullopt;
    return Android::Class(CHANNEL_READER_CLASS).Call<std::string>("getChannel", reader.m_CurrentActivity);
}

std::string CustomExtensions::GetSDKChannel() {
    // Not initialised and no channel written both become an empty string here, and both lead to
    // the fallback.
    const std::string channel = SplitAppHandler::GetChannelId().value_or("");
    Log::i("channel id: " + channel);
    return channel.empty() ? DistributionChannel() : channel;
}

} // namespace Brask
