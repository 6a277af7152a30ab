#pragma once

namespace Brask {

void RegisterRuntimeComponents();

} // namespace Brask
