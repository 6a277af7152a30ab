// The data asset that says where the other configuration, the UI root, the bundles and the tables are.
#pragma once

#include "base/fields.h"
#include "framework/data/bundles/asset_data_package.h"

#include <memory>
#include <string>

namespace Brask {

class ProjectPathConfig {
public:
    static constexpr const char* DEFAULT_TABLE_EXPORT_PATH = "StreamingAssets/config";
    static constexpr const char* DEFAULT_APP_CONFIG_PATH = "Resources/Config/DefaultAppConfig";
    static constexpr const char* PROJECT_CONFIG_PATH = "Resources/Config/ProjectConfig";
    static constexpr const char* DEFAULT_PROJECT_CONFIG_PATH = "Resources/Config/DefaultProjectConfig";

    /// Loaded on first use. Throws `NullReference` when the package holds neither asset.
    static const ProjectPathConfig& S();
    static void Reset();
    /// The path among the built-in resources of a name that starts with "Resources/".
    static std::string ResourcesPath2Path(const std::string& path);

    const std::string& appConfigPath() const { return m_AppConfigPath; }
    const std::string& uiRootPath() const { return m_UIRootPath; }
    const std::string& abRelativePath() const { return m_ABRelativePath; }
    const std::string& abConfigfileName() const { return m_ExportABConfigFile; }
    const std::string& tableFolder() const { return m_TableFolder; }
    std::string projectToolsFolder() const;
    std::string exportRootFolder() const { return "StreamingAssets/" + m_ABRelativePath; }
    std::string absExportRootFolder() const;

    /// The downloaded copy of a bundle when there is one, else the shipped one.
    std::string AssetBundleName2Url(const std::string& name) const;
    /// Where a downloaded copy goes.
    std::string AssetBundleName2ExterUrl(const std::string& name) const;
    std::string AssetBundleUrl2Name(const std::string& url) const;

private:
    static std::shared_ptr<ProjectPathConfig> LoadInstance();

    std::string m_AppConfigPath = "Resources/Config/AppConfig";
    std::string m_UIRootPath = "Resources/UI/UIRoot";
    std::string m_ABRelativePath = "Assets/";
    std::string m_ExportABConfigFile = kDefaultAbConfigFile;
    std::string m_TableFolder = "config/";
    std::string m_ProjectToolsFolder = "/../../../Tools/";
    FIELDS(m_AppConfigPath, m_UIRootPath, m_ABRelativePath, m_ExportABConfigFile, m_TableFolder, m_ProjectToolsFolder)
};

} // namespace Brask
