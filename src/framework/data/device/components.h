#pragma once

namespace Brask {

void RegisterDeviceComponents();

} // namespace Brask
