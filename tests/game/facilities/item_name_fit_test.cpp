#include "framework/data/language/tr.h"
#include "game/shell/text/common_ui_method.h"
#include "game/tables/equipment_table.h"
#include "game/tables/goods_tables.h"
#include "game/tables/kungfu_tables.h"
#include "support/economy_test.h"
#include "support/fit_ways.h"

namespace Moxhaven::Game {
namespace {

/// The choosers and grids that show an item's name in a cell, filled with the widest names and classes that the
/// tables can give, in each language and on the screens that the tours are played on.
class ItemNameFit : public EconomyTest, public testing::WithParamInterface<FitWay> {
protected:
    ItemNameFit() {
        m_Options.language = GetParam().language;
        m_Options.width = GetParam().width;
        m_Options.height = GetParam().height;
    }

    /// Fills the shelves with weapons (or armour), the widest names first, each with a class from the widest down.
    void StockEquipment(PropType kind) {
        std::vector<std::pair<float, int>> names, classes;
        for (const TDEquipmentConfig* row : TDEquipmentConfigTable::dataList())
            if ((row->id > 500) == (kind == PropType::Armor))
                names.emplace_back(WidthAtTheSmallestLetter(Tr(row->name)), row->id);
        for (int step = 1; step <= 9; ++step)
            classes.emplace_back(WidthAtTheSmallestLetter(CommonUIMethod::GetClass(step)), step);
        std::ranges::sort(names, std::greater());
        std::ranges::sort(classes, std::greater());
        for (std::size_t at = 0; at < names.size() + classes.size(); ++at) {
            if (std::ssize(inventory().GetAllInventoryItemList()) >= InventoryDataWrapper::Capacity()) break;
            const int id = names[at % names.size()].second;
            const auto step = static_cast<Step>(classes[at % classes.size()].second);
            if (kind == PropType::Armor)
                inventory().AddItem(ArmorItem(static_cast<ArmorType>(id), step), 1);
            else
                inventory().AddItem(ArmsItem(static_cast<ArmsType>(id), step), 1);
            m_Shown.push_back(Tr(TDEquipmentConfigTable::GetEquipmentInfo(id)->Name));
            m_Shown.push_back(CommonUIMethod::GetClass(static_cast<int>(step)));
        }
    }

    /// Fills the shelves with scrolls, the widest names first.
    void StockManuals() {
        std::vector<std::pair<float, const TDKongfuConfig*>> names;
        for (const TDKongfuConfig* row : TDKongfuConfigTable::dataList())
            names.emplace_back(WidthAtTheSmallestLetter(Tr(row->kongfuName)), row);
        std::ranges::sort(names, std::greater());
        for (const auto& [width, row] : names) {
            if (std::ssize(inventory().GetAllInventoryItemList()) >= InventoryDataWrapper::Capacity()) break;
            inventory().AddItem(KungfuItem(static_cast<KungfuType>(row->id)), 1);
            m_Shown.push_back(Tr(row->kongfuName));
        }
    }

    /// The faults of the screen that concern a shown name or class.
    std::string ItemFaults(std::string_view where) {
        game().Wait(0.6);
        return FaultsNaming(m_Shown, where);
    }

    std::vector<std::string> m_Shown;
};

TEST_P(ItemNameFit, TheWidestWeaponsAndArmourFitTheWearablesChooser) {
    Build(FacilityType::Warehouse, 10); // Room for a stack of every weapon.
    const CharacterItemPtr disciple = Enrol();
    std::string faults;
    for (const PropType kind : {PropType::Arms, PropType::Armor}) {
        for (const ItemPtr& stack : std::vector(inventory().GetAllInventoryItemList()))
            inventory().RemoveItem(*stack, stack->Number);
        m_Shown.clear();
        StockEquipment(kind);
        Open(UIID::WearableLearningPanel, Args{kind, disciple});
        game().Expect("WearableLearningPanel", m_Shown.front());
        faults += ItemFaults(kind == PropType::Armor ? "the armour's chooser" : "the weapons' chooser");
        game().Tap("WearableLearningPanel/CloseBtn");
        game().Wait(0.6);
    }
    EXPECT_EQ(faults, "");
}

TEST_P(ItemNameFit, TheWidestManualsFitTheirChooser) {
    Build(FacilityType::Warehouse, 10);
    StockManuals();
    Open(UIID::LearnKungfuPanel, Args{Enrol(), 1});
    game().Expect("LearnKungfuPanel", m_Shown.front());
    EXPECT_EQ(ItemFaults("the manuals' chooser"), "");
}

TEST_P(ItemNameFit, EveryRecipeNameFitsItsWorkshopAtTheHighestLevel) {
    for (const TDEquipmentConfig* row : TDEquipmentConfigTable::dataList()) m_Shown.push_back(Tr(row->name));
    for (const TDFoodConfig* row : TDFoodConfigTable::dataList()) {
        m_Shown.push_back(Tr(row->name));
        player().unlockFoodItemIDs.push_back(row->id); // As the kitchen's levels teach them.
    }
    for (const TDHerbConfig* row : TDHerbConfigTable::dataList()) m_Shown.push_back(Tr(row->name));
    std::string faults;
    // Each with a recipe that it always shows, to know that the list is filled.
    for (const auto& [type, panel, always] :
         {std::tuple{FacilityType::ForgeHouse, UIID::ForgeHousePanel, TDEquipmentConfigTable::dataList().front()->name},
          {FacilityType::Kitchen, UIID::KitchenPanel, TDFoodConfigTable::dataList().front()->name},
          {FacilityType::Baicaohu, UIID::BaicaohuPanel, TDHerbConfigTable::dataList().front()->name}}) {
        Build(type, FacilityMgr::GetFacilityMaxLevel(type));
        Open(panel);
        game().Expect(std::string(EnumName(panel)), Tr(always));
        faults += ItemFaults(EnumName(panel));
        UIMgr::S().ClosePanelAsUIID(panel);
        game().Wait(0.6);
    }
    EXPECT_EQ(faults, "");
}

INSTANTIATE_TEST_SUITE_P(, ItemNameFit, testing::ValuesIn(kFitWays), FitWayName);

} // namespace
} // namespace Moxhaven::Game
