#pragma once

namespace Brask {

void RegisterImageComponents();

} // namespace Brask
