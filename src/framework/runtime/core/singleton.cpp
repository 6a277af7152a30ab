#include "framework/runtime/core/singleton.h"

#include <vector>

namespace Brask::Singletons {
namespace {

std::mutex s_Lock;

/// Never destroyed: singletons stay usable while other statics are torn down at exit.
std::vector<std::function<void()>>& Resets() {
    static auto& resets = *new std::vector<std::function<void()>>;
    return resets;
}

std::function<void()> TakeNewest() {
    const std::scoped_lock lock(s_Lock);
    if (Resets().empty()) return {};
    auto reset = std::move(Resets().back());
    Resets().pop_back();
    return reset;
}

} // namespace

void AtReset(std::function<void()> reset) {
    const std::scoped_lock lock(s_Lock);
    Resets().push_back(std::move(reset));
}

void ResetAll() {
    while (const auto reset = TakeNewest()) reset();
}

} // namespace Brask::Singletons
