// The saved stock of the warehouse: a row for each stack.
#pragma once

#include "base/fields.h"
#include "game/model/item_types.h"
#include "game/model/kungfu_types.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Moxhaven::Game {

/// A stack is one of a kind: a saved one whose `SavedKey()` an earlier one has is left out.
struct ItemDBData {
    // Upper bound for `AddNumber` and for the check of saved rows; the text in `CheckFields`
    // spells the number out, so change both together.
    static constexpr int MAX_NUMBER = 99999;

    // The sum is taken in 64 bits so that a large `n` can't overflow `int` before the clamp. 99990
    // plus 20 gives 99999, and 3 plus -5 gives 0.
    void AddNumber(int n) { Number = static_cast<int>(std::clamp<int64_t>(int64_t{Number} + n, 0, MAX_NUMBER)); }
    /// A saved stack holds something: an empty one has no row.
    static bool IsStack(int n) { return n >= 1 && n <= MAX_NUMBER; }
    static void CheckFields(const auto& check) { check(&ItemDBData::Number, IsStack, "a stack of 1 to 99999"); }

    // The type is written with its namespace because the field of the same name hides it inside
    // the struct.
    Game::PropType PropType{};
    int Number = 0;
    FIELDS(PropType, Number)
};

struct PropItemDbData : ItemDBData {
    // Only the sub-type decides whether two rows are the same stack; `PropType` and `Number` are
    // not compared. `SavedKey` uses the same field, and the two must stay in step, or stacks told
    // apart in play could merge on loading.
    bool IsHaveItem(const PropItemDbData& other) const { return PropSubType == other.PropSubType; }
    RawMaterial SavedKey() const { return PropSubType; }

    RawMaterial PropSubType{};
    FIELDS_AFTER(ItemDBData, PropSubType)
};

struct HerbItemDbData : ItemDBData {
    bool IsHaveItem(const HerbItemDbData& other) const { return HerbType == other.HerbType; }
    Game::HerbType SavedKey() const { return HerbType; }

    Game::HerbType HerbType{};
    FIELDS_AFTER(ItemDBData, HerbType)
};

struct KungfuItemDbData : ItemDBData {
    bool IsHaveItem(const KungfuItemDbData& other) const { return KungfuType == other.KungfuType; }
    Game::KungfuType SavedKey() const { return KungfuType; }

    Game::KungfuType KungfuType{};
    FIELDS_AFTER(ItemDBData, KungfuType)
};

struct ArmsDBData : ItemDBData {
    // Arms of one `ArmsID` but different `ClassID` are separate stacks, so both fields belong in
    // this test and in the key.
    bool IsHaveItem(const ArmsDBData& other) const { return ArmsID == other.ArmsID && ClassID == other.ClassID; }
    std::pair<ArmsType, Step> SavedKey() const { return {ArmsID, ClassID}; }

    ArmsType ArmsID{};
    Step ClassID{};
    FIELDS_AFTER(ItemDBData, ArmsID, ClassID)
};

struct ArmorDBData : ItemDBData {
    bool IsHaveItem(const ArmorDBData& other) const { return ArmorID == other.ArmorID && ClassID == other.ClassID; }
    std::pair<ArmorType, Step> SavedKey() const { return {ArmorID, ClassID}; }

    ArmorType ArmorID{};
    Step ClassID{};
    FIELDS_AFTER(ItemDBData, ArmorID, ClassID)
};

struct InventoryDbData {
    /// `item` only names the stack: a new one starts with `delta`.
    template <class Row>
    static void Add(std::vector<Row>& rows, Row item, int delta) {
        // The number that comes with `item` is dropped: an item holding 7, added with a delta of
        // 3, starts a row of 3. `insert` may move the whole vector, so its result replaces the old
        // iterator before `AddNumber` uses it.
        auto row = Find(rows, item);
        if (row == rows.end()) {
            item.Number = 0;
            row = rows.insert(row, item);
        }
        row->AddNumber(delta);
    }

    /// The row goes when nothing is left.
    template <class Row>
    static void SetRemaining(std::vector<Row>& rows, const Row& item, int remaining) {
        // `remaining` is the new total, not an amount to take away, and a stack without a row is
        // passed over. Erasing moves the later rows down, so pointers and iterators to them must
        // not be kept across this call.
        const auto row = Find(rows, item);
        if (row == rows.end()) return;
        row->Number = remaining;
        if (remaining <= 0) rows.erase(row);
    }

    bool IsHaveFreeArms() const { return !armsDBDataList.empty(); }
    bool IsHaveFreeKungFu() const { return !kungfuList.empty(); }

    std::vector<PropItemDbData> propList;
    std::vector<KungfuItemDbData> kungfuList;
    std::vector<ArmsDBData> armsDBDataList;
    std::vector<ArmorDBData> armorDBDataList;
    std::vector<HerbItemDbData> herbDBDataList;

private:
    // Leaves it to each row type to say what makes a stack the same. The iterator is good only
    // until the list grows or shrinks.
    template <class Row>
    static auto Find(std::vector<Row>& rows, const Row& item) {
        return std::ranges::find_if(rows, [&](const Row& row) { return row.IsHaveItem(item); });
    }

    FIELDS(propList, kungfuList, armsDBDataList, armorDBDataList, herbDBDataList)
};

} // namespace Moxhaven::Game
