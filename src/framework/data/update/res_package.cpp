#include "framework/data/update/res_package.h"

#include "base/text.h"
#include "framework/data/files/project_path_config.h"

namespace Brask {
namespace {

std::string UrlBelow(const std::string& base, const std::string& path) {
    return base.empty() ? base : base + path;
}

} // namespace

std::string ResPackage::configFile() const {
    return relativeLocalPackageFolder() + "/" + ProjectPathConfig::S().abConfigfileName();
}

std::string ResPackage::zipFileName() const {
    return ReplaceAll(m_PackageName, "/", "_") + ".zip";
}

std::string ResPackage::zipUrl() const {
    return UrlBelow(ResUpdateConfig::ZIP_WEB_URL, zipFileName());
}

std::string ResPackage::relativeLocalParentFolder() const {
    return m_RelativePath + m_PackageName.substr(0, m_PackageName.rfind('/') + 1);
}

std::string ResPackage::GetAssetUrl(const std::string& path) const {
    return UrlBelow(ResUpdateConfig::RES_WEB_URL, path);
}

} // namespace Brask
