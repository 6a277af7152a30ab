#include "base/json/json.h"

#include "base/text.h"

#include <fmt/core.h>

#include <cmath>
#include <utility>

namespace {

template <class T>
const T& Expect(const auto& value, const char* kind) {
    if (const T* found = std::get_if<T>(&value)) return *found;
    throw JsonError(fmt::format("The JSON value is not {}", kind));
}

void WriteString(std::string& out, std::string_view text) {
    out += '"';
    for (const char16_t unit : ToUtf16(text)) {
        switch (unit) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        default:
            if (unit >= ' ' && unit <= '~')
                out += static_cast<char>(unit);
            else
                out += fmt::format("\\u{:04X}", static_cast<unsigned>(unit));
        }
    }
    out += '"';
}

void WriteNumber(std::string& out, double number) {
    if (!std::isfinite(number)) throw JsonError("JSON has no form for a number that is not finite");
    const std::string text = fmt::format("{}", number);
    out += text;
    if (text.find_first_of(".e") == std::string::npos) out += ".0"; // or it would read back as an integer
}

} // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : m_Value(value) {}
Json::Json(int value) : m_Value(int64_t{value}) {}
Json::Json(int64_t value) : m_Value(value) {}
Json::Json(double value) : m_Value(value) {}
Json::Json(const char* value) : m_Value(std::string(value)) {}
Json::Json(std::string value) : m_Value(std::move(value)) {}
Json::Json(Array elements) : m_Value(std::move(elements)) {}
Json::Json(Object members) : m_Value(std::move(members)) {}

bool Json::AsBool() const {
    return Expect<bool>(m_Value, "a boolean");
}
int64_t Json::AsInteger() const {
    return Expect<int64_t>(m_Value, "an integer");
}
double Json::AsNumber() const {
    return IsInteger() ? static_cast<double>(AsInteger()) : Expect<double>(m_Value, "a number");
}
const std::string& Json::AsString() const {
    return Expect<std::string>(m_Value, "a string");
}
const Json::Array& Json::AsArray() const {
    return Expect<Array>(m_Value, "an array");
}
const Json::Object& Json::AsObject() const {
    return Expect<Object>(m_Value, "an object");
}

const Json* Json::Find(std::string_view name) const {
    const Object& members = AsObject();
    for (auto member = members.rbegin(); member != members.rend(); ++member)
        if (member->name == name) return &member->value;
    return nullptr;
}

const Json& Json::operator[](std::string_view name) const {
    if (const Json* member = Find(name)) return *member;
    throw JsonError(fmt::format("The JSON object has no member \"{}\"", name));
}

void Json::Set(std::string_view name, Json value) {
    if (IsNull()) m_Value = Object();
    if (const Json* existing = Find(name))
        *const_cast<Json*>(existing) = std::move(value);
    else
        std::get<Object>(m_Value).push_back({std::string(name), std::move(value)});
}

bool Json::operator==(const Json& other) const {
    return m_Value == other.m_Value;
}

std::string Json::ToString() const {
    std::string text;
    Write(text);
    return text;
}

void Json::Write(std::string& out) const {
    const char* separator = "";
    if (IsObject()) {
        out += '{';
        for (const auto& [name, value] : AsObject()) {
            out += std::exchange(separator, ",");
            WriteString(out, name);
            out += ':';
            value.Write(out);
        }
        out += '}';
    } else if (IsArray()) {
        out += '[';
        for (const Json& element : AsArray()) {
            out += std::exchange(separator, ",");
            element.Write(out);
        }
        out += ']';
    } else if (IsString()) {
        WriteString(out, AsString());
    } else if (IsInteger()) {
        out += std::to_string(AsInteger());
    } else if (IsNumber()) {
        WriteNumber(out, AsNumber());
    } else if (IsBool()) {
        out += AsBool() ? "true" : "false";
    } else {
        out += "null";
    }
}
