#pragma once

#include "framework/data/files/file_mgr.h"
#include "framework/runtime/save/serialize_helper.h"

namespace Brask::SerializeHelper {

/// `DeserializeJson` for a downloaded or shipped file, which must exist.
template <class T>
std::shared_ptr<T> DeserializeJsonRelativePath(const std::string& path, bool encry) {
    if (path.empty()) return DeserializeJson<T>(path, encry);
    return DeserializeJsonFrom<T>([path]() -> std::string { return Require(FileMgr::S().ReadSync(path)); }, encry);
}

} // namespace Brask::SerializeHelper
