// A cursor over the cells of a table file: a free line, a line of types, a line of names, then the rows.
#pragma once

#include "base/geometry.h"
#include "framework/data/tables/table_meta_data.h"
#include "framework/data/tables/txt_reader.h"

#include <map>

namespace Brask {

/// From a column's name to the number of the row's field that takes it.
using FieldHeadIndex = std::map<std::string, int>;

/// A file that was not read, a broken header and a row that lacks a wanted cell all throw.
class DataStreamReader {
public:
    enum class FieldType { Unkown, Int, Float, String, Vector2, Vector3, Bool };

    static constexpr int FILETYPE_ROW = 1;
    static constexpr int FIELDNAME_ROW = 2;
    static constexpr int SCHEME_ROW_LEN = 3;

    explicit DataStreamReader(const TableBytes& data);

    /// Below 1 when there are no rows.
    int GetRowCount() const;
    const std::vector<std::string>& GetSchemeName() const { return m_TxtReader.GetColName(); }
    /// As the file declares them. The readers go by the type of the field instead.
    const std::vector<FieldType>& fieldTypes() const { return m_FieldTypes; }
    bool HasColumn(std::string_view name) const;
    /// The field number of each column, or -1.
    std::vector<int> GetFieldIndex(const FieldHeadIndex& fieldSourceMap) const;
    /// Logs how the file's columns differ from the fields.
    void CheckFieldMatch(const FieldHeadIndex& fieldSourceMap, std::string_view tableName) const;

    /// The current column; or -1 at the end of the row, and the cursor moves to the next one.
    int MoreFieldOnRow();
    FieldType NextFiledType() const { return m_FieldTypes.at(m_CurCol); }
    void SkipField() { ++m_CurCol; }
    void SkipSchemeName() { m_CurRow += SCHEME_ROW_LEN; }

    // Each takes one cell. A cell that is no number reads as 0.
    std::string ReadString();
    int ReadInt();
    float ReadFloat();
    bool ReadBool();
    Vec2 ReadVector2();
    Vec3 ReadVector3();

    void Read(std::string& field) { field = ReadString(); }
    void Read(int& field) { field = ReadInt(); }
    void Read(float& field) { field = ReadFloat(); }
    void Read(bool& field) { field = ReadBool(); }

private:
    int columns() const { return m_TxtReader.GetCols(); }

    TxtReader m_TxtReader;
    bool m_HasContent;
    std::vector<FieldType> m_FieldTypes;
    int m_CurRow = SCHEME_ROW_LEN;
    int m_CurCol = 0;
};

/// The columns of a table that has no row type of its own.
struct TDUniversallySchemeHeader {
    FieldHeadIndex fieldTypeIndex;
    std::vector<DataStreamReader::FieldType> fieldTypes;
    std::string tableName;

    int GetFieldTypeIndex(const std::string& fieldName) const {
        const auto found = fieldTypeIndex.find(fieldName);
        return found == fieldTypeIndex.end() ? 0 : found->second;
    }
};

} // namespace Brask
