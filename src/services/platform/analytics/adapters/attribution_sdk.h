#pragma once

// The install-attribution SDK, which tells whether an ad brought the player, and the receiver of its answers.

#include "framework/runtime/core/mono_singleton.h"
#include "services/platform/bridges/java_values.h"

namespace Brask {

namespace AttributionSdk {

void Start(const std::string& devKey, bool isDebugMode);
void SendEvent(const std::string& name, const TextMap& values);
void SetCustomerUserId(const std::string& userId);

} // namespace AttributionSdk

/// Hears the attribution SDK, and keeps the first status that it reports.
class AttributionInstance : public TMonoSingleton<AttributionInstance> {
public:
    static bool IsNonOrganicUser();
    void OnSingletonInit() override;
};

} // namespace Brask
