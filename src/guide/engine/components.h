#pragma once

namespace Brask {

void RegisterGuideEngineComponents();

} // namespace Brask
