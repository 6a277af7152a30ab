/*
 * Implements the reading side of a variant-based value and of the list that holds such values.
 * Typed reads in the header come here for enum and int conversion, for the null test and to throw
 * when the kind is wrong. List access is bounds-checked in one place, which Get and From both go
 * through.
 */
#include "base/args.h"

#include "base/numbers.h"
#include "base/type_name.h"

namespace {

// Merges several lambdas into one callable for std::visit. Each alternative of the variant has a
// lambda of exactly its type, so an int does not slip into the bool case.
template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};
template <class... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

} // namespace

// The list is kept as a value of its own type with no text function, so ToString gives its type
// name.
Arg::Arg(const Args& nested) : m_Value(OtherValue{nested}) {}

// An object argument is also null once its reference is empty. As pointers are held weakly, the
// answer can change from false to true when the object dies.
bool Arg::IsNull() const {
    return std::holds_alternative<std::monostate>(m_Value) || (object() && !object()->object);
}

// Lets enums and ints read as each other: an enum member with value 3 reads as 3. A bool, an
// int64_t or a float gives nothing, even if its value would fit.
std::optional<int> Arg::TryGetInt() const {
    if (const int* value = std::get_if<int>(&m_Value)) return *value;
    if (const auto* member = std::get_if<EnumValue>(&m_Value)) return member->value;
    return std::nullopt;
}

std::string Arg::ToString() const {
    return std::visit(Overloaded{
                          [](std::monostate) { return std::string(); },
                          [](bool value) { return std::string(value ? "True" : "False"); },
                          [](int value) { return std::to_string(value); },
                          [](int64_t value) { return std::to_string(value); },
                          [](float value) { return FloatText(value); },
                          [](double value) { return DoubleText(value); },
                          [](const std::string& value) { return value; },
                          [](const EnumValue& member) {
                              // An enum without registered names prints its number.
                              return member.info ? member.info->NameOf(member.value) : std::to_string(member.value);
                          },
                          [](const ObjectValue& held) {
                              const Object* object = held.object;
                              return object ? TypeName(typeid(*object)) : std::string();
                          },
                          [](const OtherValue& other) {
                              return other.toString ? other.toString(other.value) : TypeName(other.value.type());
                          },
                      },
                      m_Value);
}

void Arg::ThrowWrongKind(const std::type_info& wanted) const {
    throw BadArgument("The argument " + (IsNull() ? "null" : '"' + ToString() + '"') + " is not of the kind " +
                      QualifiedTypeName(wanted));
}

const Arg& Args::operator[](int index) const {
    // A list of three accepts 0 to 2; -1 and 3 throw.
    if (index < 0 || index >= size()) {
        throw BadArgument("No argument " + std::to_string(index) + " in a list of " + std::to_string(size()));
    }
    return m_Values[index];
}

// From(2) on five arguments gives the last three, and a start at or past the end gives an empty
// list. A negative start throws through the index check.
Args Args::From(int first) const {
    Args rest;
    for (int i = first; i < size(); ++i) rest.Add((*this)[i]);
    return rest;
}
