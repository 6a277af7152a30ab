#include "framework/data/tables/table_state.h"

#include "framework/runtime/core/singleton.h"

namespace Brask {

namespace {

struct Registry {
    std::mutex lock;
    std::vector<TableState*> states;
    std::atomic<bool> waitsForReset = false;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

} // namespace

TableState::TableState() {
    const std::scoped_lock lock(TheRegistry().lock);
    TheRegistry().states.push_back(this);
}

void TableState::ForgetAllAtReset() {
    if (TheRegistry().waitsForReset.exchange(true)) return;
    Singletons::AtReset([] {
        const std::scoped_lock lock(TheRegistry().lock);
        for (TableState* state : TheRegistry().states) state->Forget();
        TheRegistry().waitsForReset = false;
    });
}

} // namespace Brask
