/*
 * Turns the mangled names of types into readable ones, and cuts off the namespaces on request.
 */
#include "base/type_name.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

std::string QualifiedTypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence free. When it fails it gives null, and the
    // mangled name serves.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

std::string TypeName(const std::type_info& type) {
    const std::string name = QualifiedTypeName(type);
    // Searching back from the first "<" spares the template arguments: "std::vector<Brask::Timer>"
    // gives "vector<Brask::Timer>".
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}
