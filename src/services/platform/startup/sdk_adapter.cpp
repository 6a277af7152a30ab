/*
 * Maps class names to factories, so that an adapter can be made from a name; an unknown name gives
 * null.
 */
#include "services/platform/startup/sdk_adapter.h"

#include <map>

namespace Brask::SDKAdapterRegistry {
namespace {

std::map<std::string, Factory> s_Factories;

} // namespace

// A second factory under the same name replaces the first.
void Add(const std::string& className, Factory factory) {
    s_Factories[className] = std::move(factory);
}

std::shared_ptr<ISDKAdapter> Create(const std::string& className) {
    const auto found = s_Factories.find(className);
    return found == s_Factories.end() ? nullptr : found->second();
}

} // namespace Brask::SDKAdapterRegistry
