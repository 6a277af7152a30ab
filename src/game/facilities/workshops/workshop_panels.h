// The panels of the herb garden and the forge, and their rows.
#pragma once

#include "game/facilities/workshops/recipe_panel.h"

namespace Moxhaven::Game {

/// Starts a production, and finishes it early for an advert.
class WorkshopItem : public RecipeRow {
protected:
    explicit WorkshopItem(const Workshop& workshop) : m_Workshop(workshop) {}

private:
    std::string StringID() const final { return m_Workshop.stringID(); }
    bool IsUnlock() const final { return m_Workshop.IsUnlock(product()); }
    void OnMakeClick() final { m_Workshop.Make(product()); }
    void OnAdvertClick() final;

    const Workshop& m_Workshop;
};

class BaicaohuItem : public WorkshopItem {
    COMPONENT(BaicaohuItem, RecipeRow)

public:
    BaicaohuItem() : WorkshopItem(Workshop::HerbGarden()) {}

private:
    std::string LockCondition() const override;
};

class ForgeHouseItem : public WorkshopItem {
    COMPONENT(ForgeHouseItem, RecipeRow)

public:
    ForgeHouseItem() : WorkshopItem(Workshop::Forge()) {}

private:
    std::string LockCondition() const override;
    /// The count needed alone, in red while fewer are held.
    std::string CountText(const CostItem& ingredient) const override;
};

class BaicaohuPanel : public RecipePanel {
    COMPONENT(BaicaohuPanel, RecipePanel)

public:
    BaicaohuPanel() : RecipePanel(FacilityType::Baicaohu) {}

private:
    std::vector<Product> Products() const override { return Workshop::HerbGarden().Products(); }
    void RefreshPanelInfo() override;

    Ref<Text> m_NextUnlockName;

    FIELDS(m_NextUnlockName)
};

class ForgeHousePanel : public RecipePanel {
    COMPONENT(ForgeHousePanel, RecipePanel)

public:
    ForgeHousePanel() : RecipePanel(FacilityType::ForgeHouse) {}

private:
    std::vector<Product> Products() const override { return Workshop::Forge().Products(); }
};

} // namespace Moxhaven::Game
