// The [MS-NRBF] binary format for object graphs, as far as plain records need it: whole numbers,
// strings, arrays and objects. Reading gives inert data; it never constructs what a file names.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Nrbf {

struct Value;

struct Array {
    std::string elementClass; ///< Empty for an array of strings.
    std::vector<Value> items;
    bool isNull = false; ///< For writing: a null member that still declares its type.
};

struct Object {
    /// Throws when there is no such member.
    const Value& operator[](std::string_view name) const;

    std::string className;
    std::vector<std::string> memberNames;
    std::vector<Value> members;
};

struct Value {
    bool isNull() const { return data.index() == 0; }
    /// Throws when the value is of another type.
    template <class T>
    const T& As() const {
        return std::get<T>(data);
    }

    std::variant<std::monostate, std::int16_t, std::int32_t, std::int64_t, std::string, Array, Object> data;
};

/// The root of the graph. Throws for a damaged file, an unsupported record, a cycle, or a graph that
/// would take far more memory than the file.
Value Read(std::string_view bytes);

/// Objects of one class must have the same members, of the same types.
std::string Write(const Object& root, const std::string& libraryName);

} // namespace Nrbf
