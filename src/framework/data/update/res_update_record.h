// The bundles that an unfinished update has already fetched, a line each: "name:md5:fileSize:buildTime".
#pragma once

#include "framework/data/bundles/asset_data_table.h"
#include "framework/data/update/res_package.h"

namespace Brask {

class ResUpdateRecord {
public:
    /// A bundle without its dependencies.
    using RecordCell = ABUnit;

    explicit ResUpdateRecord(const ResPackage& package);

    /// Lines that cannot be read are passed over.
    std::vector<RecordCell> Load() const;
    /// Makes the table know the recorded versions, so that they are not fetched again.
    void ApplyTo(AssetDataTable& table) const;
    void AddRecord(const RecordCell& cell) const;
    void Delete() const;

private:
    std::string m_Path;
};

} // namespace Brask
