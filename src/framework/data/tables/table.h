// The one mechanism behind every configuration table. A table is a row record and one declaration:
//
//     struct TDTalk {
//         int id = 0;
//         std::string talkWords;
//         FIELDS(id, talkWords)
//     };
//     struct TDTalkTable : Table<TDTalkTable, TDTalk, "Talk"> {};
//
// A field takes the column of its name with a capital first letter, and the first field is the key.
#pragma once

#include "base/fields.h"
#include "base/type_name.h"
#include "framework/data/tables/data_stream_reader.h"
#include "framework/data/tables/table_state.h"

#include <algorithm>
#include <array>

namespace Brask {

/// A file's name as a template argument.
template <size_t Size>
struct TableFile {
    constexpr TableFile(const char (&text)[Size]) { std::copy_n(text, Size, name); }
    char name[Size]{};
};

/// What `GetData` says about a key that the table lacks.
enum class MissLog { None, Warning, Error };

namespace TableSteps {

std::string HeaderOf(std::string_view fieldName);
void NeedColumn(const DataStreamReader& reader, std::string_view header);
void LogParsed(const std::type_info& row);
void LogRepeatedKey(const std::string& table, const std::string& key);
void LogMiss(MissLog level, const std::type_info& row, const std::string& key);

} // namespace TableSteps

/// Rows are never freed or changed while the game runs, so pointers to them may be kept. A parse fills new rows aside
/// and shows them when it ends, so look-ups are safe while a worker reloads the table.
template <class Self, class RowType, TableFile File, class Key = int>
class Table {
public:
    using Row = RowType;
    using KeyView = std::conditional_t<std::is_same_v<Key, int>, int, std::string_view>;

    static TDTableMetaData metaData() { return {&Self::Parse, File.name}; }

    /// Replaces the rows. A failure throws, and leaves the rows that came before it.
    static void Parse(const TableBytes& fileData) {
        Store().Refill([&] {
            DataStreamReader reader(fileData);
            const std::vector<int> fieldIndex = reader.GetFieldIndex(GetFieldHeadIndex());
            for (int left = reader.GetRowCount(); left > 0; --left) {
                Row row;
                Self::ReadRow(row, reader, fieldIndex);
                Self::CheckKeyColumn(reader);
                Row& added = OnAddRow(std::move(row));
                for (const std::string_view header : Self::kNeededColumns) TableSteps::NeedColumn(reader, header);
                if constexpr (requires { added.Reset(); }) added.Reset();
                Self::CompleteRowAdd(added);
            }
        });
        TableSteps::LogParsed(typeid(Row));
    }
    static void Reload(const TableBytes& fileData) { Self::Parse(fileData); }

    static int count() { return static_cast<int>(dataList().size()); }
    /// In file order, without the rows of repeated keys.
    static const std::vector<const Row*>& dataList() { return Store().shown().list; }

    /// Null, and a line in the log, for a key that the table lacks.
    static const Row* GetData(KeyView key) {
        const Row* row = Find(key);
        if (!row) TableSteps::LogMiss(Self::kMissLog, typeid(Row), KeyText(key));
        return row;
    }
    template <class Enum>
        requires std::is_enum_v<Enum>
    static const Row* GetData(Enum key) {
        return GetData(static_cast<int>(key));
    }
    /// The same without the log.
    static const Row* Find(KeyView key) { return Store().shown().Find(key); }

    /// The rows whose `field` is `value`, in file order.
    template <class Field, class Value>
    static std::vector<const Row*> Where(Field Row::*field, const Value& value) {
        std::vector<const Row*> rows = dataList();
        std::erase_if(rows, [&](const Row* row) { return row->*field != value; });
        return rows;
    }

    static FieldHeadIndex GetFieldHeadIndex() {
        FieldHeadIndex index;
        Row().ListFields(
            [&](std::string_view name, auto&) { index.emplace(TableSteps::HeaderOf(name), index.size()); });
        return index;
    }

protected:
    // A table replaces any of these by declaring its own, and `friend Table` when they are private.

    static constexpr MissLog kMissLog = MissLog::Warning;
    /// Text columns without which a row cannot be completed.
    static constexpr std::array<const char*, 0> kNeededColumns{};
    /// Runs for every row, those of repeated keys too: the place to fill a `TableIndex`.
    static void CompleteRowAdd(const Row&) {}
    static std::string NameInLog() { return TypeName(typeid(Self)); }

    static void ReadRow(Row& row, DataStreamReader& reader, const std::vector<int>& fieldIndex) {
        for (int col = reader.MoreFieldOnRow(); col != -1; col = reader.MoreFieldOnRow()) {
            if (fieldIndex[col] < 0)
                reader.SkipField();
            else
                VisitField(row, fieldIndex[col], [&](std::string_view, auto& field) { reader.Read(field); });
        }
    }

    /// Without its column a number key is 0, but a text key is nothing at all.
    static void CheckKeyColumn(const DataStreamReader& reader) {
        if constexpr (std::is_same_v<Key, std::string>) {
            Row row;
            VisitField(row, 0, [&](std::string_view name, auto&) {
                TableSteps::NeedColumn(reader, TableSteps::HeaderOf(name));
            });
        }
    }

    // For use while the table is being filled.

    static Row& OnAddRow(Row row) {
        auto& filling = Store().filling();
        Row& added = filling.rows.emplace_back(std::move(row));
        const Key key = KeyOf(added);
        if (filling.byKey.emplace(key, &added).second)
            filling.list.push_back(&added);
        else
            TableSteps::LogRepeatedKey(Self::NameInLog(), KeyText(key));
        return added;
    }

    /// The row that holds the key: an earlier one when the key is repeated.
    static const Row& FirstRowOf(KeyView key) { return *Store().filling().Find(key); }

    static RowStore<Row, Key>& Store() {
        static RowStore<Row, Key> store;
        return store;
    }

private:
    template <class Visitor>
    static void VisitField(Row& row, int number, Visitor visit) {
        row.ListFields([&](std::string_view name, auto& field) {
            if (number-- == 0) visit(name, field);
        });
    }

    static Key KeyOf(Row& row) {
        Key key{};
        VisitField(row, 0, [&]<class Field>(std::string_view, Field& field) {
            if constexpr (std::is_same_v<Field, Key>) key = field;
        });
        return key;
    }

    static std::string KeyText(int key) { return std::to_string(key); }
    static std::string KeyText(std::string_view key) { return std::string(key); }
};

} // namespace Brask
