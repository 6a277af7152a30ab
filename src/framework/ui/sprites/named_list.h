#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Brask {

/// An ordered list of assets that also finds one by its name. The first of a name stands.
template <class T>
class NamedList {
public:
    using Item = std::shared_ptr<T>;

    void Add(const std::string& name, const Item& item) {
        if (m_ByName.try_emplace(name, item).second) m_Items.push_back(item);
    }
    void Clear() { *this = {}; }

    const std::vector<Item>& items() const { return m_Items; }
    Item Find(const std::string& name) const {
        const auto found = m_ByName.find(name);
        return found == m_ByName.end() ? nullptr : found->second;
    }

private:
    std::vector<Item> m_Items;
    std::unordered_map<std::string, Item> m_ByName;
};

} // namespace Brask
