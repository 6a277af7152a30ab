// What tables keep for the whole run: their rows, and the indexes derived from them.
#pragma once

#include <atomic>
#include <deque>
#include <list>
#include <map>
#include <mutex>
#include <vector>

namespace Brask {

/// Lives in a static, and is emptied only by `Singletons::ResetAll`, for a test that starts like a new process.
class TableState {
public:
    TableState(const TableState&) = delete;

protected:
    TableState();
    ~TableState() = default;

    static void ForgetAllAtReset();

private:
    virtual void Forget() = 0;
};

/// A container that a table fills row by row. A second parse does not clear it.
template <class Container>
class TableIndex final : public Container, TableState {
    void Forget() override { static_cast<Container&>(*this) = Container(); }
};

/// Every set of rows that a table has had; the newest finished one is shown.
template <class Row, class Key>
class RowStore final : TableState {
public:
    struct Rows {
        std::deque<Row> rows;
        std::map<Key, const Row*, std::less<>> byKey;
        std::vector<const Row*> list;

        const Row* Find(const auto& key) const {
            const auto found = byKey.find(key);
            return found == byKey.end() ? nullptr : found->second;
        }
    };

    const Rows& shown() const { return *m_Shown.load(std::memory_order_acquire); }
    /// Only inside `Refill`.
    Rows& filling() { return m_History.back(); }

    /// Shows what `fill` has put into `filling()`, also when it throws.
    void Refill(const auto& fill) {
        ForgetAllAtReset();
        const std::scoped_lock lock(m_Filling);
        const Rows* rows = &m_History.emplace_back();
        try {
            fill();
        } catch (...) {
            m_Shown.store(rows, std::memory_order_release);
            throw;
        }
        m_Shown.store(rows, std::memory_order_release);
    }

private:
    void Forget() override {
        m_Shown = &m_History.front();
        m_History.resize(1);
    }

    std::mutex m_Filling;
    std::list<Rows> m_History{1};
    std::atomic<const Rows*> m_Shown = &m_History.front();
};

} // namespace Brask
