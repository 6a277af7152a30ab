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
bool Forge(Sitting& sitting);
bool Equip(Sitting& sitting);
bool Intensify(Sitting& sitting);
/// What the next pieces that the team wants from the forge take.
std::vector<CostItem> EquipmentNeeds();

// fighting.cpp
bool Challenge(Sitting& sitting);
bool TakeTask(Sitting& sitting);

} // namespace Bot
