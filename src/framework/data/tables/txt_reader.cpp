#include "framework/data/tables/txt_reader.h"

#include "base/text.h"
#include "framework/runtime/text/helper_parse.h"

#include <algorithm>

namespace Brask {

bool TxtReader::ParseData(std::optional<std::string_view> fileData, int startLine, int colNameLine) {
    if (!fileData) return false;

    std::vector<std::string> lines = Split(*fileData, '\n');
    lines.pop_back();
    for (int number = 0; std::string_view line : lines) {
        if (line.ends_with('\r')) line.remove_suffix(1);
        std::vector<std::string> cells = Split(line, '\t');
        if (m_ColCount == 0) m_ColCount = static_cast<int>(cells.size());
        if (number == colNameLine) m_ColName = cells;
        if (number++ >= startLine) m_Lines.push_back(std::move(cells));
    }
    return true;
}

int TxtReader::GetColIndex(std::string_view colName) const {
    const auto found = std::ranges::find(m_ColName, colName);
    return found == m_ColName.end() ? -1 : static_cast<int>(found - m_ColName.begin());
}

const std::string* TxtReader::GetData(int row, std::string_view colName) const {
    const int col = GetColIndex(colName);
    return row >= GetRows() || col < 0 ? nullptr : &GetField(row, col);
}

std::string TxtReader::ReadString(int row, std::string_view colName) const {
    const std::string* cell = GetData(row, colName);
    return cell ? *cell : std::string();
}

int TxtReader::ReadInt(int row, std::string_view colName) const {
    return Helper::String2Int(ReadString(row, colName));
}

int64_t TxtReader::ReadInt64(int row, std::string_view colName) const {
    return Helper::String2Int64(ReadString(row, colName));
}

float TxtReader::ReadFloat(int row, std::string_view colName) const {
    return Helper::String2Float(ReadString(row, colName));
}

bool TxtReader::ReadBool(int row, std::string_view colName) const {
    return Helper::String2Bool(ReadString(row, colName));
}

std::vector<int> TxtReader::ReadIntArray(int row, std::string_view colName, char split) const {
    std::vector<int> values;
    for (const std::string& part : ReadStringArray(row, colName, split)) values.push_back(Helper::String2Int(part));
    return values;
}

std::vector<int64_t> TxtReader::ReadInt64Array(int row, std::string_view colName, char split) const {
    std::vector<int64_t> values;
    for (const std::string& part : ReadStringArray(row, colName, split)) values.push_back(Helper::String2Int64(part));
    return values;
}

std::vector<std::string> TxtReader::ReadStringArray(int row, std::string_view colName, char split) const {
    const std::string cell = ReadString(row, colName);
    return Helper::IsConfigStringValid(cell) ? Split(cell, split) : std::vector<std::string>();
}

} // namespace Brask
