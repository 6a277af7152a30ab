#include "framework/data/resources/shader_finder.h"

#include "framework/data/resources/res_holder.h"
#include "framework/data/resources/res_mgr.h"
#include "framework/runtime/core/log.h"

namespace Brask::ShaderFinder {

ShaderPtr FindShaderByFileName(const std::string& name) {
    const ShaderPtr shader = ResMgr::S().GetAsset<Shader>(name);
    if (!shader) {
        Log::e("Not Find Shader:" + name);
    } else if (!Shader::Find(shader->name)) {
        Log::e("Shader Not Support:" + name);
    }
    return shader;
}

ShaderPtr FindShader(const std::string& name) {
    return ResHolder::S().FindShader(name);
}

} // namespace Brask::ShaderFinder
