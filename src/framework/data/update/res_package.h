// A group of bundles that is updated together, and where its files are here and on the server.
#pragma once

#include <string>
#include <vector>

namespace Brask {

/// While an address is empty, whatever would come from it fails without a request.
struct ResUpdateConfig {
    static inline std::string RES_WEB_URL, ZIP_WEB_URL;
};

class ResPackage {
public:
    /// The name may hold "/". The path is below the resource root, and is empty or ends with "/".
    ResPackage(std::string packageName, std::string relativePath)
        : m_PackageName(std::move(packageName)), m_RelativePath(std::move(relativePath)) {}

    const std::string& packageName() const { return m_PackageName; }
    std::string configFile() const;
    std::string zipFileName() const;
    std::string zipUrl() const;
    std::string relativeLocalParentFolder() const;
    std::string relativeLocalPackageFolder() const { return m_RelativePath + m_PackageName; }
    std::string GetABLocalRelativePath(const std::string& bundleName) const { return m_RelativePath + bundleName; }
    std::string GetAssetUrl(const std::string& path) const;

    /// Bundles that are never updated.
    std::vector<std::string> updateBlackList;

private:
    std::string m_PackageName, m_RelativePath;
};

} // namespace Brask
