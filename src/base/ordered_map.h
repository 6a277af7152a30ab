/*
 * Keeps the entries in a list, which sets the order of the walk, and finds them through a sorted
 * index of list iterators. Each key is in both, so whatever adds or removes an entry must change
 * the two together.
 */
#pragma once

#include <algorithm>
#include <list>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

/// A map that is walked in the order of insertion, and that objects to a missing or repeated key.
/// Entries keep their address until they are removed.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<const Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) Add(entry.first, entry.second);
    }
    // A copied index would point into the other map's list, so the entries are added anew.
    OrderedMap(const OrderedMap& other) {
        for (const Entry& entry : other) Add(entry.first, entry.second);
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    // Takes its argument by value, which serves both copying and moving. Swapped lists keep their
    // iterators valid, so the index still fits.
    OrderedMap& operator=(OrderedMap other) noexcept {
        m_Entries.swap(other.m_Entries);
        m_Index.swap(other.m_Index);
        return *this;
    }

    int size() const { return static_cast<int>(m_Entries.size()); }
    bool empty() const { return m_Entries.empty(); }
    auto begin() { return m_Entries.begin(); }
    auto end() { return m_Entries.end(); }
    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }

    bool Contains(const Key& key) const { return m_Index.contains(key); }

    // Casting away `const` is sound here, as this map is not `const` itself.
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    const Value* Find(const Key& key) const {
        const auto found = m_Index.find(key);
        return found == m_Index.end() ? nullptr : &found->second->second;
    }
    Value& At(const Key& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }
    const Value& At(const Key& key) const {
        if (const Value* value = Find(key)) return *value;
        throw std::out_of_range("The key is not in the map");
    }
    // Returns a copy, so changing it leaves the map as it was.
    Value ValueOr(const Key& key, Value fallback = {}) const {
        const Value* value = Find(key);
        return value ? *value : std::move(fallback);
    }

    /// The value of `key`, which is added at the end when it is new.
    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : Add(key, Value());
    }
    Value& Add(const Key& key, Value value) {
        // Checked first, so a repeated key leaves both containers untouched.
        if (Contains(key)) throw std::invalid_argument("The key is already in the map");
        const auto entry = m_Entries.emplace(m_Entries.end(), key, std::move(value));
        m_Index.emplace(key, entry);
        return entry->second;
    }
    bool Remove(const Key& key) {
        const auto found = m_Index.find(key);
        if (found == m_Index.end()) return false;
        // Copied out because erasing from the index destroys `found`. The list entry goes last, so
        // `key` may even refer to the key inside it.
        const auto entry = found->second;
        m_Index.erase(found);
        m_Entries.erase(entry);
        return true;
    }
    void Clear() { *this = {}; }

    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        for (const Entry& entry : m_Entries) keys.push_back(entry.first);
        return keys;
    }
    std::vector<Value> Values() const {
        std::vector<Value> values;
        for (const Entry& entry : m_Entries) values.push_back(entry.second);
        return values;
    }

private:
    std::list<Entry> m_Entries;
    // Needs `Key` to have an order; list iterators hold until their own entry is erased.
    std::map<Key, typename std::list<Entry>::iterator> m_Index;
};
