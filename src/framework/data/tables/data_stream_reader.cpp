/*
 * Walks a table file cell by cell, from left to right and row by row. The constructor parses the
 * text and the header, GetFieldIndex pairs columns with fields, and then the caller alternates
 * MoreFieldOnRow with one read or skip. The typed readers all go through ReadString, which moves
 * the cursor on.
 */
#include "framework/data/tables/data_stream_reader.h"

#include "framework/runtime/core/log.h"
#include "framework/runtime/text/helper_parse.h"

#include <stdexcept>

namespace Brask {

namespace {

// The match is exact, so "Int" gives Unkown. No word gives Vector2 or Vector3.
DataStreamReader::FieldType TypeOfWord(std::string_view word) {
    using enum DataStreamReader::FieldType;
    if (word == "bool") return Bool;
    if (word == "int") return Int;
    if (word == "float") return Float;
    if (word == "string") return String;
    return Unkown;
}

} // namespace

DataStreamReader::DataStreamReader(const TableBytes& data)
    : m_HasContent(m_TxtReader.ParseData(data, 0, FIELDNAME_ROW)) {
    // Must come before the loop below, which takes a name for each column by index.
    if (std::ssize(GetSchemeName()) < columns()) throw std::out_of_range("The table's third line lacks column names");
    for (int col = 0; col < columns(); ++col)
        m_FieldTypes.push_back(TypeOfWord(m_TxtReader.ReadString(FILETYPE_ROW, GetSchemeName()[col])));
}

// A file that could not be read is reported here rather than in the constructor. A file of 10
// lines has 7 rows, and one with only its header has 0.
int DataStreamReader::GetRowCount() const {
    if (!m_HasContent) throw std::runtime_error("The table's file could not be read");
    return m_TxtReader.GetRows() - SCHEME_ROW_LEN;
}

bool DataStreamReader::HasColumn(std::string_view name) const {
    const int col = m_TxtReader.GetColIndex(name);
    return col >= 0 && col < columns();
}

// For columns Id, Note, Value and fields Id = 0, Value = 1 the result is 0, -1, 1. The caller
// skips the columns marked -1.
std::vector<int> DataStreamReader::GetFieldIndex(const FieldHeadIndex& fieldSourceMap) const {
    std::vector<int> index;
    for (int col = 0; col < columns(); ++col) {
        const auto field = fieldSourceMap.find(GetSchemeName()[col]);
        index.push_back(field == fieldSourceMap.end() ? -1 : field->second);
    }
    return index;
}

// A column without a field is only a warning, but a field without a column is an error, as no cell
// will fill it.
void DataStreamReader::CheckFieldMatch(const FieldHeadIndex& fieldSourceMap, std::string_view tableName) const {
    for (int col = 0; col < columns(); ++col) {
        const std::string& name = GetSchemeName()[col];
        if (!fieldSourceMap.contains(name)) Log::w("Found a new Field :{0} In {1}", name, tableName);
    }
    for (const auto& [name, field] : fieldSourceMap)
        if (m_TxtReader.GetColIndex(name) < 0) Log::e("Field :{0}  removed In {1}", name, tableName);
}

// Two columns give 0, 1, -1, and then 0 again on the next row. It does not move past a cell
// itself, so without a read or a skip between calls it repeats the same column.
int DataStreamReader::MoreFieldOnRow() {
    if (m_CurCol < columns()) return m_CurCol;
    ++m_CurRow;
    m_CurCol = 0;
    return -1;
}

std::string DataStreamReader::ReadString() {
    // The cursor moves on even if the check below throws.
    const std::string& name = GetSchemeName().at(m_CurCol++);
    if (m_TxtReader.GetColIndex(name) >= std::ssize(m_TxtReader.GetARow(m_CurRow)))
        throw std::out_of_range(Format("Line {0} has no cell for {1}", m_CurRow + 1, name));
    return m_TxtReader.ReadString(m_CurRow, name);
}

int DataStreamReader::ReadInt() {
    return Helper::String2Int(ReadString());
}

float DataStreamReader::ReadFloat() {
    return Helper::String2Float(ReadString());
}

bool DataStreamReader::ReadBool() {
    return Helper::String2Bool(ReadString());
}

Vec2 DataStreamReader::ReadVector2() {
    return Helper::String2Vector2(ReadString());
}

Vec3 DataStreamReader::ReadVector3() {
    return Helper::String2Vector3(ReadString());
}

} // namespace Brask
