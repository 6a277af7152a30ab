#pragma once

#include "base/enum_names.h"

namespace Brask {

/// An id given as a member of any enumeration or as a plain number. Only the number counts; the name is for messages.
class EnumKey {
public:
    EnumKey(int value) : m_Value(value) {}

    template <class E>
        requires std::is_enum_v<E>
    EnumKey(E member) : m_Value(static_cast<int>(member)) {
        if constexpr (NamedEnum<E>) m_Name = [](int value) { return EnumName(static_cast<E>(value)); };
    }

    int value() const { return m_Value; }
    std::string ToString() const { return m_Name ? m_Name(m_Value) : std::to_string(m_Value); }
    bool operator==(const EnumKey& other) const { return m_Value == other.m_Value; }

private:
    int m_Value;
    std::string (*m_Name)(int) = nullptr;
};

} // namespace Brask
