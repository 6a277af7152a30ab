// Keeps resources loaded for the whole run, and the shaders among them by name.
#pragma once

#include "engine/render/shader.h"
#include "framework/data/resources/res_loader.h"

#include <map>

namespace Brask {

class ResHolder : public TSingleton<ResHolder> {
public:
    void OnSingletonInit() override { m_Loader = ResLoader::Allocate("ResHolder"); }

    ResLoader& loader() const { return *m_Loader; }
    /// It is loaded with the loader's next load.
    void AddRes(const std::string& name) { m_Loader->Add2Load(name); }

    void LoadAllShader(const std::vector<std::string>& names);
    void AddShader(const ShaderPtr& shader);
    ShaderPtr FindShader(const std::string& name) const;

private:
    void OnShaderLoadFinish(bool result, IRes& res);

    ResLoaderPtr m_Loader;
    std::map<std::string, ShaderPtr> m_ShaderMap;
};

} // namespace Brask
