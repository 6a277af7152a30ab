#pragma once

namespace Brask {

void RegisterFrameworkUiComponents();

} // namespace Brask
