#pragma once

// Records to and from JSON, by their FIELDS.
//
// A field is a bool, a number, an enum (as its number), a text, a record, or a vector, optional or shared_ptr of those.
// Reading skips unknown members and leaves missing ones as the constructor made them; a value of the wrong kind throws.
// `ReadLeniently` instead keeps what it cannot read, and says what that was.
// A record may add values that are written first and never read back, with `void WriteProperties(Json&) const`.

#include "base/args.h"
#include "base/fields.h"
#include "base/json/json.h"

#include <algorithm>
#include <utility>

namespace JsonMapper {

template <class T>
concept IsVector = std::same_as<T, std::vector<typename T::value_type>>;

template <class T>
Json Write(const T& value) {
    if constexpr (std::is_enum_v<T> || (std::is_integral_v<T> && !std::same_as<T, bool>)) {
        return static_cast<int64_t>(value);
    } else if constexpr (IsSharedPtr<T> || IsOptional<T>) {
        return value ? Write(*value) : Json();
    } else if constexpr (IsVector<T>) {
        Json::Array elements;
        for (const typename T::value_type& element : value) elements.push_back(Write(element));
        return elements;
    } else if constexpr (HasFields<T>) {
        Json record = Json::Object();
        if constexpr (requires { value.WriteProperties(record); }) value.WriteProperties(record);
        const_cast<T&>(value).ListFields(
            [&](std::string_view name, const auto& field) { record.Set(name, Write(field)); });
        return record;
    } else {
        return Json(value);
    }
}

/// Null reads as an empty text or vector. It is left out of a list of records, so that no user of one need check.
template <class T>
void Read(const Json& json, T& value) {
    if constexpr (std::same_as<T, bool>) {
        value = json.AsBool();
    } else if constexpr (std::is_integral_v<T>) {
        if (!std::in_range<T>(json.AsInteger())) throw JsonError("The JSON number is out of range");
        value = static_cast<T>(json.AsInteger());
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        Read(json, number);
        value = static_cast<T>(number);
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(json.AsNumber());
    } else if constexpr (HasFields<T>) {
        value.ListFields([&](std::string_view name, auto& field) {
            if (const Json* member = json.Find(name)) Read(*member, field);
        });
    } else if (json.IsNull()) {
        value = T();
    } else if constexpr (IsSharedPtr<T>) {
        value = std::make_shared<typename T::element_type>();
        Read(json, *value);
    } else if constexpr (IsOptional<T>) {
        Read(json, value.emplace());
    } else if constexpr (IsVector<T>) {
        value.clear();
        for (const Json& item : json.AsArray()) {
            if (IsSharedPtr<typename T::value_type> && item.IsNull()) continue;
            typename T::value_type element{};
            Read(item, element);
            value.push_back(std::move(element));
        }
    } else {
        value = json.AsString();
    }
}

/// A value that `ReadLeniently` left as it was: where, as "member.member[index]", and why.
struct Unreadable {
    std::string path, why;
};
using Unreadables = std::vector<Unreadable>;

namespace Lenient {

template <class T>
concept IsLeaf = !(HasFields<T> || IsSharedPtr<T> || IsVector<T>);

/// A record may refuse values of the right kind that it cannot use, with a static
/// `CheckFields(check)` that calls `check(&Record::member, accepts, "what it must be")` for each.
struct AnyCheck {
    void operator()(auto, auto, const char*) const {}
};

template <class Record, class Field>
std::optional<std::string> Refusal(const Record& record, const Field& field, const Field& read) {
    std::optional<std::string> refusal;
    if constexpr (requires { Record::CheckFields(AnyCheck()); }) {
        Record::CheckFields([&](auto member, auto accepts, const char* expected) {
            if constexpr (std::same_as<std::remove_cvref_t<decltype(record.*member)>, Field>) {
                if (&(record.*member) == &field && !accepts(read)) refusal = std::string("it is not ") + expected;
            }
        });
    }
    return refusal;
}

/// Why the value cannot be read, or nothing once it has been.
template <IsLeaf T>
std::optional<std::string> ReadLeaf(const Json& json, T& value) try {
    T read = value;
    Read(json, read);
    if constexpr (NamedEnum<T>) {
        if (read != T{} && !IsEnumMember(read)) return "it is no " + DescribeEnum(read).name();
    }
    value = std::move(read);
    return std::nullopt;
} catch (const JsonError& error) {
    return error.what();
}

/// An entry of a list may have a key that no other entry shares, given by `SavedKey()`.
template <class Entry>
bool IsRepeated(const std::vector<Entry>& earlier, const Entry& entry) {
    const auto row = [](const Entry& any) -> decltype(auto) {
        if constexpr (IsSharedPtr<Entry>)
            return (*any);
        else
            return (any);
    };
    if constexpr (requires { row(entry).SavedKey(); }) {
        return std::ranges::any_of(earlier,
                                   [&](const Entry& other) { return row(other).SavedKey() == row(entry).SavedKey(); });
    }
    return false;
}

inline std::string Member(const std::string& path, std::string_view name) {
    return path.empty() ? std::string(name) : path + "." + std::string(name);
}

} // namespace Lenient

/// Reads what can be read, where a document is worth more than its parts. A member of the wrong kind or out of range,
/// an enum's number that is none of its members, a null record, or a value that its record's `CheckFields` refuses,
/// keeps the value that it had; a list entry with any of them is left out. Each is added to `unreadable` once, and so
/// is an entry whose `SavedKey()` an earlier one has. Missing members keep their values and unknown ones are skipped,
/// as by `Read`, so that a record may gain or lose members.
template <class T>
void ReadLeniently(const Json& json, T& value, Unreadables& unreadable, const std::string& path = {}) {
    using namespace Lenient;
    if constexpr (HasFields<T>) {
        if (!json.IsObject()) return unreadable.push_back({path, "it is not a record"});
        value.ListFields([&](std::string_view name, auto& field) {
            const Json* member = json.Find(name);
            if (!member) return;
            const std::string at = Member(path, name);
            using Field = std::remove_cvref_t<decltype(field)>;
            if constexpr (IsLeaf<Field>) {
                Field read = field;
                std::optional<std::string> why = ReadLeaf(*member, read);
                if (!why) why = Refusal(value, field, read);
                if (why) return unreadable.push_back({at, *why});
                field = std::move(read);
            } else {
                ReadLeniently(*member, field, unreadable, at);
            }
        });
    } else if constexpr (IsSharedPtr<T>) {
        if (json.IsNull()) {
            if (value) unreadable.push_back({path, "it is null"});
            return;
        }
        if (!value) value = std::make_shared<typename T::element_type>();
        ReadLeniently(json, *value, unreadable, path);
    } else if constexpr (IsVector<T>) {
        if (!json.IsNull() && !json.IsArray()) return unreadable.push_back({path, "it is not a list"});
        value.clear();
        if (json.IsNull()) return;
        for (size_t index = 0; index < json.AsArray().size(); ++index) {
            const Json& item = json.AsArray()[index];
            if (IsSharedPtr<typename T::value_type> && item.IsNull()) continue;
            Unreadables inEntry;
            typename T::value_type element{};
            const std::string at = path + "[" + std::to_string(index) + "]";
            ReadLeniently(item, element, inEntry, at);
            if (inEntry.empty() && IsRepeated(value, element)) inEntry.push_back({at, "an earlier entry has its key"});
            if (inEntry.empty()) {
                value.push_back(std::move(element));
            } else {
                unreadable.push_back({inEntry.front().path, inEntry.front().why + ", so its entry is left out"});
            }
        }
    } else if (std::optional<std::string> why = ReadLeaf(json, value)) {
        unreadable.push_back({path, *why});
    }
}

template <class T>
std::string ToJson(const T& value) {
    return Write(value).ToString();
}

template <class T>
T ToObject(std::string_view text) {
    T value{};
    Read(Json::Parse(text), value);
    return value;
}

} // namespace JsonMapper
