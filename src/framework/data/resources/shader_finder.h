#pragma once

#include "engine/render/shader.h"

namespace Brask::ShaderFinder {

/// The shader that is loaded as the resource `name`, or null with an error. One that the renderer lacks is reported
/// too.
ShaderPtr FindShaderByFileName(const std::string& name);
ShaderPtr FindShader(const std::string& name);

} // namespace Brask::ShaderFinder
