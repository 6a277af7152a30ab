#include "base/enum_names.h"

#include "base/numbers.h"
#include "base/text.h"

#include <algorithm>

EnumInfo::EnumInfo(std::string_view name, std::string_view declaration) : m_Name(name) {
    int next = 0;
    for (const std::string& member : Split(declaration, ',')) {
        if (Trim(member).empty()) continue;
        const std::vector<std::string> sides = Split(member, '=');
        const int value = sides.size() > 1 ? Parse(sides[1]) : next;
        m_Members.push_back({std::string(Trim(sides[0])), value});
        next = static_cast<int>(static_cast<unsigned>(value) + 1);
    }
}

const EnumInfo::Member* EnumInfo::Find(int value) const {
    const auto found = std::ranges::find(m_Members, value, &Member::value);
    return found == m_Members.end() ? nullptr : &*found;
}

std::string EnumInfo::NameOf(int value) const {
    const Member* member = Find(value);
    return member ? member->name : std::to_string(value);
}

std::optional<int> EnumInfo::TryParse(std::string_view text, LetterCase letterCase) const {
    if (const std::optional<int> number = TryParseInt(text)) return number;

    int value = 0;
    for (const std::string& piece : Split(text, ',')) {
        const std::string_view name = Trim(piece);
        const auto found = std::ranges::find_if(m_Members, [&](const Member& member) {
            return letterCase == LetterCase::Ignore ? EqualsIgnoreCase(member.name, name) : member.name == name;
        });
        if (found == m_Members.end()) return std::nullopt;
        value |= found->value;
    }
    return value;
}

int EnumInfo::Parse(std::string_view text, LetterCase letterCase) const {
    if (const std::optional<int> value = TryParse(text, letterCase)) return *value;
    throw ParseError(text, "a member of " + m_Name);
}
