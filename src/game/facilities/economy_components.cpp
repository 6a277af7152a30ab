/*
 * Hands the component classes of the bubbles, collecting spots and economy panels to the
 * ComponentRegistry in one call, grouped by the feature they serve.
 */
#include "game/facilities/economy_components.h"

#include "engine/scene/component_registry.h"
#include "game/facilities/gathering/collect_spots.h"
#include "game/facilities/gathering/raw_mat_item.h"
#include "game/facilities/inventory/wearable_learning_panel.h"
#include "game/facilities/kitchen/kitchen_panel.h"
#include "game/facilities/kitchen/supplement_food_panel.h"
#include "game/facilities/sign_in/sign_in_panel.h"
#include "game/facilities/warehouse/item_details_panel.h"
#include "game/facilities/warehouse/warehouse_panel.h"
#include "game/facilities/work/click_working_bubble.h"
#include "game/facilities/workshops/workshop_panels.h"

namespace Moxhaven::Game {

void RegisterEconomyComponents() {
    ComponentRegistry::Add<ClickWorkingBubble, WorkingBubbleView, RawMatItem, RawMatBubbleView>();
    // These three work together: the spot that is tapped, the bubble view that is typed on that
    // spot's class, and the pond that changes its look.
    ComponentRegistry::Add<ClickCollectableItem, CollectItemView, CollectItemState>();
    ComponentRegistry::Add<WarehousePanel, WarehouseItem, ItemDetailsPanel, WearableLearningPanel,
                           WearableLearningItem>();
    // A class added to one of these lists also needs its header included above, as a template
    // argument must be declared first.
    ComponentRegistry::Add<KitchenPanel, FoodItem, SupplementFoodPanel>();
    ComponentRegistry::Add<BaicaohuPanel, BaicaohuItem, ForgeHousePanel, ForgeHouseItem>();
    ComponentRegistry::Add<SignInPanel, SignInItem>();
}

} // namespace Moxhaven::Game
