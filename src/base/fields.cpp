#include "base/fields.h"

#include "base/text.h"

std::string_view TakeFieldName(std::string_view& names) {
    const std::string_view name = names.substr(0, names.find(','));
    names.remove_prefix(std::min(name.size() + 1, names.size()));
    return Trim(name);
}

bool IsSpellingOf(std::string_view spelling, std::string_view fieldName) {
    return spelling == fieldName || (fieldName.starts_with("m_") && EqualsIgnoreCase(spelling, fieldName.substr(2)));
}
