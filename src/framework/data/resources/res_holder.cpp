/*
 * Loads shaders through one loader and files them by their own names, so that FindShader can try
 * them before the engine's lookup.
 */
#include "framework/data/resources/res_holder.h"

#include "framework/runtime/core/log.h"

namespace Brask {

void ResHolder::LoadAllShader(const std::vector<std::string>& names) {
    if (names.empty()) return;
    // For a shader that is already loaded, the listener runs within this call.
    for (const std::string& name : names) m_Loader->Add2Load(name, {this, &ResHolder::OnShaderLoadFinish});
    m_Loader->LoadAsync();
}

void ResHolder::OnShaderLoadFinish(bool result, IRes& res) {
    if (result) AddShader(res.asset().As<Shader>());
}

void ResHolder::AddShader(const ShaderPtr& shader) {
    // The first shader of a name stays; a later one is only logged.
    if (shader && !m_ShaderMap.emplace(shader->name, shader).second) Log::w("Already all Shader:" + shader->name);
}

ShaderPtr ResHolder::FindShader(const std::string& name) const {
    const auto found = m_ShaderMap.find(name);
    return found == m_ShaderMap.end() ? Shader::Find(name) : found->second;
}

} // namespace Brask
