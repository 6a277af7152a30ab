#pragma once

namespace Brask {

/// The ads' components, and the adapters of the two networks.
void RegisterAdComponents();

} // namespace Brask
