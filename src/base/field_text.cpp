#include "base/field_text.h"

#include "base/numbers.h"
#include "base/text.h"

void ParseField(std::string_view text, bool& value) {
    value = ParseBool(text);
}
void ParseField(std::string_view text, int& value) {
    value = ParseInt(text);
}
void ParseField(std::string_view text, int64_t& value) {
    value = ParseLong(text);
}
void ParseField(std::string_view text, float& value) {
    value = ParseFloat(text);
}
void ParseField(std::string_view text, double& value) {
    value = ParseDouble(text);
}
void ParseField(std::string_view text, std::string& value) {
    value = text;
}

void ParseField(std::string_view text, Vec2& value) {
    const std::vector<float> numbers = ParseFloats(text);
    if (numbers.empty() || numbers.size() > 2) throw ParseError(text, "one or two numbers");
    value = {numbers.front(), numbers.back()};
}

void ParseField(std::string_view text, Vec3& value) {
    const std::vector<float> numbers = ParseFloats(text);
    if (numbers.size() < 2 || numbers.size() > 3) throw ParseError(text, "two or three numbers");
    value = {numbers[0], numbers[1], numbers.size() > 2 ? numbers[2] : 0};
}

void ParseField(std::string_view text, Rect& value) {
    const std::vector<float> numbers = ParseFloats(text);
    if (numbers.size() != 4) throw ParseError(text, "four numbers");
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void ParseField(std::string_view text, Color& value) {
    const std::optional<Color> color = Color::TryParse(text);
    if (!color) throw ParseError(text, "a colour");
    value = *color;
}

std::vector<float> ParseFloats(std::string_view text) {
    std::vector<float> numbers;
    for (const std::string& word : Words(text, ", \t\r\n")) numbers.push_back(ParseFloat(word));
    return numbers;
}

std::vector<std::string> ListItems(std::string_view text) {
    if (!Contains(text, ";")) return Words(text);
    std::vector<std::string> items;
    for (const std::string& item : Split(text, ';')) {
        if (!Trim(item).empty()) items.emplace_back(Trim(item));
    }
    return items;
}

int ParseEnumField(std::string_view text, const EnumInfo& info) {
    if (const std::optional<int> value = info.TryParse(text)) return *value;
    return info.Parse(ReplaceAll(text, "-", ""), LetterCase::Ignore);
}
