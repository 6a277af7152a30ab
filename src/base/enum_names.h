#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Declares a scoped enum, at namespace scope, whose member names are known at run time:
///
///     NAMED_ENUM(FacilityState, Locked = 1, ReadyToUnlock, Unlocked)
///
/// A value is an integer literal or an earlier member.
#define NAMED_ENUM(Name, ...) NAMED_ENUM_OF(Name, int, __VA_ARGS__)

#define NAMED_ENUM_OF(Name, Underlying, ...)                                                                           \
    enum class Name : Underlying { __VA_ARGS__ };                                                                      \
    [[maybe_unused]] inline const ::EnumInfo& DescribeEnum(Name) {                                                     \
        static const ::EnumInfo info(#Name, #__VA_ARGS__);                                                             \
        return info;                                                                                                   \
    }

enum class LetterCase { Exact, Ignore };

/// The members of one enum, in the order of their declaration.
class EnumInfo {
public:
    struct Member {
        std::string name;
        int value;
    };

    EnumInfo(std::string_view name, std::string_view declaration);

    const std::string& name() const { return m_Name; }
    const std::vector<Member>& members() const { return m_Members; }

    /// The first member with that value, or null.
    const Member* Find(int value) const;
    /// The member's name, or the number when there is none.
    std::string NameOf(int value) const;
    /// Reads a number, a member name, or names joined by commas (their bitwise or). Outer blanks are ignored.
    std::optional<int> TryParse(std::string_view text, LetterCase letterCase = LetterCase::Exact) const;
    /// Like `TryParse`, but throws `ParseError`.
    int Parse(std::string_view text, LetterCase letterCase = LetterCase::Exact) const;

private:
    std::string m_Name;
    std::vector<Member> m_Members;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { DescribeEnum(value); };

template <NamedEnum E>
std::string EnumName(E value) {
    return DescribeEnum(value).NameOf(static_cast<int>(value));
}

template <NamedEnum E>
bool IsEnumMember(E value) {
    return DescribeEnum(value).Find(static_cast<int>(value)) != nullptr;
}

template <NamedEnum E>
E ParseEnum(std::string_view text, LetterCase letterCase = LetterCase::Exact) {
    return static_cast<E>(DescribeEnum(E{}).Parse(text, letterCase));
}

template <NamedEnum E>
std::optional<E> TryParseEnum(std::string_view text, LetterCase letterCase = LetterCase::Exact) {
    const std::optional<int> value = DescribeEnum(E{}).TryParse(text, letterCase);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumInfo::Member& member : DescribeEnum(E{}).members()) values.push_back(static_cast<E>(member.value));
    return values;
}
