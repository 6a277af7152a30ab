// Splits tab-separated text into lines and cells, and answers cells by line and column name.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Brask {

/// Lines count from 0, header lines included. A line or cell that is not there throws `std::out_of_range`.
class TxtReader {
public:
    /// Keeps the lines from `startLine` on; text after the last line feed is no line. False when there is no text.
    bool ParseData(std::optional<std::string_view> fileData, int startLine, int colNameLine);

    int GetRows() const { return static_cast<int>(m_Lines.size()); }
    /// The number of cells of the first line.
    int GetCols() const { return m_ColCount; }
    const std::vector<std::string>& GetColName() const { return m_ColName; }
    /// The first column of that name, or -1.
    int GetColIndex(std::string_view colName) const;
    const std::vector<std::string>& GetARow(int row) const { return m_Lines.at(row); }
    const std::string& GetField(int row, int col) const { return GetARow(row).at(col); }
    /// Null past the last line and for an unknown column; the readers below then give "", 0, false or no items.
    const std::string* GetData(int row, std::string_view colName) const;

    std::string ReadString(int row, std::string_view colName) const;
    int ReadInt(int row, std::string_view colName) const;
    int64_t ReadInt64(int row, std::string_view colName) const;
    float ReadFloat(int row, std::string_view colName) const;
    bool ReadBool(int row, std::string_view colName) const;
    std::vector<int> ReadIntArray(int row, std::string_view colName, char split) const;
    std::vector<int64_t> ReadInt64Array(int row, std::string_view colName, char split) const;
    std::vector<std::string> ReadStringArray(int row, std::string_view colName, char split) const;

private:
    int m_ColCount = 0;
    std::vector<std::string> m_ColName;
    std::vector<std::vector<std::string>> m_Lines;
};

} // namespace Brask
