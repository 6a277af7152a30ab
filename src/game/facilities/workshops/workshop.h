#pragma once

#include "game/model/cost_item.h"
#include "game/model/facility_types.h"
#include "game/model/reward_entry.h"

#include <string>

namespace Moxhaven::Game {

/// One thing that can be made or cooked, with its texts in the player's language.
struct Product {
    int id = 0;
    /// The facility's level that opens it.
    int unlockLevel = 0;
    std::string icon, name, desc, effect;
    std::vector<CostItem> recipe;
    int minutes = 0;
};

/// The rules that the herb garden and the forge share: each level opens one product, which takes its recipe and a saved
/// countdown to make. Different products are made side by side, one unit at a time.
class Workshop {
public:
    static const Workshop& HerbGarden();
    static const Workshop& Forge();
    virtual ~Workshop() = default;

    /// The kind of its countdowns, whose number is the product's id.
    const std::string& stringID() const { return m_StringID; }
    /// In the order of the levels.
    virtual std::vector<Product> Products() const = 0;
    bool IsUnlock(const Product& product) const;
    /// Whether the recipe of some open product is held.
    bool CanMakeAnything() const;

    /// Does nothing while that product is being made, and tells the player when materials are lacking.
    void Make(const Product& product) const;
    /// Delivers at once and shows the product, unless its time has run out meanwhile.
    void FinishNow(int id) const;
    /// Puts one unit into the inventory.
    void Deliver(int id) const;

protected:
    Workshop(FacilityType facility, std::string stringID) : m_Facility(facility), m_StringID(std::move(stringID)) {}

    virtual RewardItemType KindOf(int id) const = 0;

private:
    FacilityType m_Facility;
    std::string m_StringID;
};

} // namespace Moxhaven::Game
