/*
 * Keeps item counts as a list of shared records, with a map by id built over it on first use. List
 * and map hold the same record objects, so a count changed through one shows in the other.
 */
#include "framework/runtime/save/item_pair.h"

namespace Brask {

void ItemPair::SetItemID(int id) {
    a = id;
    SetDataDirty();
}

void ItemPair::SetItemCount(int count) {
    b = count;
    SetDataDirty();
}

ItemPairHandler::ItemMap& ItemPairHandler::GetItemMap() {
    if (!m_ItemMap) {
        m_ItemMap.emplace();
        // Should two loaded records share an id, the later one takes the map entry.
        for (const std::shared_ptr<ItemPair>& pair : a) {
            pair->SetDirtyRecorder(m_Recorder);
            (*m_ItemMap)[pair->GetItemID()] = pair;
        }
    }
    return *m_ItemMap;
}

std::shared_ptr<ItemPair> ItemPairHandler::GetItemPair(int itemID) {
    const auto found = GetItemMap().find(itemID);
    return found == GetItemMap().end() ? nullptr : found->second;
}

int ItemPairHandler::GetItemCount(int itemID) {
    const std::shared_ptr<ItemPair> pair = GetItemPair(itemID);
    return pair ? pair->GetItemCount() : 0;
}

// An id without a record starts at 0, so adding -3 leaves a record holding -3.
void ItemPairHandler::AddItemCount(int itemID, int count) {
    const std::shared_ptr<ItemPair> pair = GetItemPair(itemID);
    (pair ? pair : AddItemPair(itemID))->AddItemCount(count);
}

std::shared_ptr<ItemPair> ItemPairHandler::AddItemPair(int itemID) {
    const auto pair = std::make_shared<ItemPair>();
    // Set before the id, so that the dirty mark made by SetItemID has its recorder.
    pair->SetDirtyRecorder(m_Recorder);
    pair->SetItemID(itemID);
    GetItemMap()[itemID] = pair;
    return a.emplace_back(pair);
}

} // namespace Brask
