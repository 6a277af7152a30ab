#pragma once

namespace Brask {

/// The platform services' panels and views, and the analytics adapters that the configuration names.
void RegisterPlatformComponents();

} // namespace Brask
