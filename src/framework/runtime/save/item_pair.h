#pragma once

// A saved inventory in its simplest form: a count for each item id.

#include "base/fields.h"
#include "framework/runtime/save/data_dirty_handler.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Brask {

class ItemPair : public DataDirtyHandler {
public:
    int GetItemID() const { return a; }
    void SetItemID(int id);
    int GetItemCount() const { return b; }
    void SetItemCount(int count);
    /// The count may go below zero.
    void AddItemCount(int count) { SetItemCount(b + count); }
    bool GetIsEmpty() const { return b < 1; }

    int a = 0; ///< The item's id.
    int b = 0; ///< The count.
    FIELDS(a, b)
};

class ItemPairHandler : public DataDirtyHandler {
public:
    using ItemMap = std::map<int, std::shared_ptr<ItemPair>>;

    /// The first call hands this handler's recorder to the records that were loaded.
    ItemMap& GetItemMap();
    std::shared_ptr<ItemPair> GetItemPair(int itemID);
    int GetItemCount(int itemID);
    void AddItemCount(int itemID, int count);
    /// For an id that has no record yet.
    std::shared_ptr<ItemPair> AddItemPair(int itemID);

    std::vector<std::shared_ptr<ItemPair>> a;

private:
    std::optional<ItemMap> m_ItemMap;
    FIELDS(a)
};

} // namespace Brask
