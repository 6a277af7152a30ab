#pragma once

#include "base/json/json.h"
#include "framework/runtime/core/mono_singleton.h"

#include <optional>

class Json;

namespace Brask {

/// Tells an ad network, once for each install, that the game was started. The report is signed, and carries the
/// device's id and address. The game does not call it.
class TrafficJudge : public TMonoSingleton<TrafficJudge> {
public:
    void OnSingletonInit() override;
    /// Blocks for up to three seconds while it asks for the time. Whatever happens, it is not tried again.
    void Init();

    /// Unix seconds: the network's less three, or else the device's. Throws when the network's date does not read.
    static int64_t GetTimeStamp();
    /// Of the text as ASCII, in lower-case hexadecimal.
    static std::string Sha1Sign(std::string_view content);
    static int GetChannelID();

private:
    static std::string GetNetDateTime();
    static std::optional<std::string> GetIemi();
    /// The whole report but for the device's address.
    static Json GetPOSTData();
    Routine PostData();
};

} // namespace Brask
