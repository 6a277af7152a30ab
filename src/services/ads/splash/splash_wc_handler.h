#pragma once

#include "base/object.h"
#include "engine/bridge/android_object.h"
#include "engine/net/http.h"

namespace Brask {

/// Sets the splash SDK up from the key-value service, lets it follow the engine's splash activities, and then asks for
/// the mediation SDK's splash ad. It must live until the service has answered.
class SplashWCHandler : public Object {
public:
    SplashWCHandler();
    void Init();

private:
    void OnRemoteFetched(const std::string& value);
    void OnFailedFetched() { ShowSpashAd(); }
    static void ShowSpashAd();

    HttpHeaders m_Headers;
    AndroidObject m_Application, m_SplashSdk;
};

} // namespace Brask
