#include "framework/data/update/res_update_record.h"

#include "base/files.h"
#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "framework/data/files/file_path.h"

#include <fstream>

namespace Brask {

ResUpdateRecord::ResUpdateRecord(const ResPackage& package)
    : m_Path(FilePath::persistentDataPath4Res() + package.relativeLocalPackageFolder() + "/update_config.bin") {}

std::vector<ResUpdateRecord::RecordCell> ResUpdateRecord::Load() const {
    std::vector<RecordCell> cells;
    for (const std::string& line : Words(Files::ReadIfPresent(m_Path).value_or(""), "\n")) {
        const std::vector<std::string> parts = Split(line, ':');
        if (parts.size() < 4) continue;
        const auto fileSize = TryParseInt(parts[2]);
        const auto buildTime = TryParseLong(parts[3]);
        if (fileSize && buildTime) cells.push_back({parts[0], {}, parts[1], *buildTime, *fileSize});
    }
    return cells;
}

void ResUpdateRecord::ApplyTo(AssetDataTable& table) const {
    for (const RecordCell& cell : Load()) {
        bool isKnown = false;
        for (const auto& package : table.allAssetDataPackages()) isKnown |= package->SetABVersion(cell);
        AssetDataPackage* home = nullptr;
        if (!isKnown) table.AddAssetBundleName(cell.abName, {}, cell.md5, cell.fileSize, cell.buildTime, home);
    }
}

// A line that is lost costs only a second download of its bundle.
void ResUpdateRecord::AddRecord(const RecordCell& cell) const {
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(m_Path).parent_path(), ignored);
    std::ofstream(m_Path, std::ios::app) << Format("{0}:{1}:{2}:{3}\n", cell.abName, cell.md5, cell.fileSize,
                                                   cell.buildTime);
}

void ResUpdateRecord::Delete() const {
    std::error_code ignored;
    std::filesystem::remove(m_Path, ignored);
}

} // namespace Brask
