// Every errand, be it work or fetching materials, costs the same ration of food.
#pragma once

namespace Moxhaven::Game::ErrandFood {

bool IsFoodEnough();
void Take();

} // namespace Moxhaven::Game::ErrandFood
