#pragma once

// Stand-ins for the two ad networks and the splash SDK. A full-screen ad is a placeholder card; banners and mixed
// views answer every call and draw nothing.

#include "base/enum_names.h"

namespace Device {

void InstallAdMediation();
void InstallAdExchange();
void InstallSplashSdk();

// How a network answers requests for ads. It is installed with `Fills`.
NAMED_ENUM(AdSupply, Fills, NoFill, TimesOut)
void SetMediationSupply(AdSupply supply);
void SetExchangeSupply(AdSupply supply);

} // namespace Device
