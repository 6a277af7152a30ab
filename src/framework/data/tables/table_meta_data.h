// What the loader needs to know of a table: its file, and how to parse it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Brask {

/// The contents of a table's file; nothing when the file could not be read.
using TableBytes = std::optional<std::string>;

using DTableOnParse = std::function<void(const TableBytes&)>;

struct TDTableMetaData {
    DTableOnParse onParse;
    /// The file's name without folder and extension.
    std::string tableName;
};

namespace TableHelper {

inline std::string GetTableFilePath(std::string_view fileName) {
    return "config/" + std::string(fileName) + ".txt";
}

} // namespace TableHelper

} // namespace Brask
