#pragma once

// A desktop in the part of a phone. The stand-ins own no threads, answer on a later frame, and never use the network.

namespace Device {

void RegisterComponents();
/// Puts Android and every SDK behind the bridge.
void Install();

} // namespace Device
