#pragma once

#include <string_view>

/// Lists a class's data members, once, as the last thing in the class. The list binds templates, re-points references
/// when a node is copied, and maps records to and from text. `ListFields(visit)` calls `visit(name, member)` for each.
#define FIELDS(...)                                                                                                    \
public:                                                                                                                \
    void FieldsOwner();                                                                                                \
    template <class Visitor>                                                                                           \
    void ListFields(Visitor&& visit) {                                                                                 \
        ::VisitNamed(visit, #__VA_ARGS__, __VA_ARGS__);                                                                \
    }

/// For a record that extends another. A component names its base in `COMPONENT` and uses plain `FIELDS`.
#define FIELDS_AFTER(Base, ...)                                                                                        \
public:                                                                                                                \
    template <class Visitor>                                                                                           \
    void ListFields(Visitor&& visit) {                                                                                 \
        Base::ListFields(visit);                                                                                       \
        ::VisitNamed(visit, #__VA_ARGS__, __VA_ARGS__);                                                                \
    }

template <class T>
concept HasFields = requires { &T::FieldsOwner; };

/// Takes the first name off a list such as "a, b, c".
std::string_view TakeFieldName(std::string_view& names);

template <class Visitor, class... Members>
void VisitNamed(Visitor& visit, std::string_view names, Members&... members) {
    (visit(TakeFieldName(names), members), ...);
}

/// Whether content may write `spelling` for the field: "m_FontSize" is also "fontSize".
bool IsSpellingOf(std::string_view spelling, std::string_view fieldName);
