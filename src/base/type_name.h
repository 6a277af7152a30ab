#pragma once

#include <string>
#include <typeinfo>

/// The name of a type with its namespaces: "Brask::Timer".
std::string QualifiedTypeName(const std::type_info& type);
/// The name of a type alone: "Timer".
std::string TypeName(const std::type_info& type);
