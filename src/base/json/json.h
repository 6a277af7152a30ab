#pragma once

// A JSON value. Objects keep their members in order, and asking a value for a kind it is not throws JsonError.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct JsonError : std::runtime_error {
    using runtime_error::runtime_error;
};

class Json {
public:
    struct Member;
    using Array = std::vector<Json>;
    using Object = std::vector<Member>;

    /// Deeper documents are refused, so that no input can exhaust the stack.
    static constexpr size_t MAX_DEPTH = 64;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    Json(int value);
    Json(int64_t value);
    Json(double value);
    Json(const char* value);
    Json(std::string value);
    Json(Array elements);
    Json(Object members);

    static Json Parse(std::string_view text);
    /// Compact and pure ASCII: every other character is escaped by its UTF-16 code units.
    std::string ToString() const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(m_Value); }
    bool IsBool() const { return std::holds_alternative<bool>(m_Value); }
    bool IsInteger() const { return std::holds_alternative<int64_t>(m_Value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(m_Value); }
    bool IsString() const { return std::holds_alternative<std::string>(m_Value); }
    bool IsArray() const { return std::holds_alternative<Array>(m_Value); }
    bool IsObject() const { return std::holds_alternative<Object>(m_Value); }

    bool AsBool() const;
    int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    const Object& AsObject() const;

    /// The member of that name (the last, if a document repeats it), or null.
    const Json* Find(std::string_view name) const;
    /// The member of that name, which must exist.
    const Json& operator[](std::string_view name) const;
    /// Replaces or appends a member. A null value becomes an object first.
    void Set(std::string_view name, Json value);

    bool operator==(const Json& other) const;

private:
    void Write(std::string& out) const;

    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> m_Value;
};

struct Json::Member {
    std::string name;
    Json value;

    bool operator==(const Member&) const = default;
};
