// What a sensible player does. A chore begins at the main menu, does one thing if there is one to do, and says whether
// there was. It may leave panels open.
#pragma once

#include "dev/bot/hands.h"
#include "dev/bot/sect.h"

#include <set>

namespace Bot {

/// What the player has in mind from one start of the game to the next quit.
struct Sitting {
    void Visit(FacilityType type) { hands.Tap("Facilities/" + std::string(EnumName(type))); }
    /// For what is worth only one try in a sitting.
    bool IsFirstTry(const std::string& what) { return tried.insert(what).second; }

    Hands hands;
    bool watchesAds = true;
    /// In its last minute nobody is kept back for errands.
    bool isEnding = false;
    std::set<std::string> tried;
};

// gifts.cpp
bool SignIn(Sitting& sitting);
bool MeetVisitor(Sitting& sitting);
bool RefillFood(Sitting& sitting);
bool Recruit(Sitting& sitting);

// estate.cpp
bool Build(Sitting& sitting);
bool Collect(Sitting& sitting);
bool Fetch(Sitting& sitting);
bool Work(Sitting& sitting);
bool Sell(Sitting& sitting);

// training.cpp
bool Practise(Sitting& sitting);
bool CopyScrolls(Sitting& sitting);
bool Learn(Sitting& sitting);
/// One of the weakest stands guard for good, while the sect has hands to spare.
bool Patrol(Sitting& sitting);
bool Forge(Sitting& sitting);
bool Equip(Sitting& sitting);
bool Intensify(Sitting& sitting);
/// What the next pieces that the team wants from the forge take.
std::vector<CostItem> EquipmentNeeds();

// provisions.cpp
bool Cook(Sitting& sitting);
bool Brew(Sitting& sitting);
/// Presses `button` in the row of the product of that name, in the facility's panel.
void PressInRecipe(Sitting& sitting, FacilityType facility, const std::string& name, std::string_view button);
/// The medicines worth taking into a challenge, one of each.
std::vector<int> HerbsForBattle();
/// What the dishes and medicines that are wanted take.
std::vector<CostItem> ProvisionNeeds();

// fighting.cpp
bool Challenge(Sitting& sitting);
bool TakeTask(Sitting& sitting);

} // namespace Bot
