#pragma once

#include "base/console.h"
#include "base/text.h"
#include "base/type_name.h"

#include <map>
#include <memory>

namespace Brask {

/// The classes of one family that tables and settings may name: `ClassRegistry<IAdapter>::Add<A, B>()`.
/// A class answers to its own name, and to its full one with dots, as in "Brask.A".
template <class Base>
class ClassRegistry {
public:
    template <class... Classes>
    static void Add() {
        (AddNames(typeid(Classes), []() -> std::shared_ptr<Base> { return std::make_shared<Classes>(); }), ...);
    }

    static bool Has(const std::string& className) { return Creators().contains(className); }
    /// Null for an unknown name.
    static std::shared_ptr<Base> Create(const std::string& className) {
        return Has(className) ? Creators()[className]() : nullptr;
    }

private:
    using Creator = std::shared_ptr<Base> (*)();

    static std::map<std::string, Creator>& Creators() {
        static std::map<std::string, Creator> creators;
        return creators;
    }

    static void AddNames(const std::type_info& type, Creator create) {
        Creators().emplace(TypeName(type), create);
        Creators().emplace(ReplaceAll(QualifiedTypeName(type), "::", "."), create);
    }
};

namespace CustomExtensions {

/// Null for the empty name, and with an error for an unknown class or one that fails to construct.
template <class T>
std::shared_ptr<T> CreateHandler(const std::string& className) try {
    if (!className.empty() && !ClassRegistry<T>::Has(className)) Console::Error("Not Find Handler Class:" + className);
    return ClassRegistry<T>::Create(className);
} catch (const std::exception& exception) {
    Console::Error(exception.what());
    return nullptr;
}

} // namespace CustomExtensions
} // namespace Brask
