/*
 * Copies one seat's state onto another and frees a seat after training, with -1 standing for no
 * disciple.
 */
#include "game/model/saved/slot_db_data.h"

namespace Moxhaven::Game {

void SoltDBDataBase::RefresDBData(const SoltDBDataBase& seat) {
    // Picked before the assignment below overwrites the old `characterID`.
    const int disciple = seat.characterID != -1 ? seat.characterID : characterID;
    *this = seat;
    characterID = disciple;
}

void SoltDBDataBase::TrainingIsOver() {
    characterID = -1;
    startTime = "";
    practiceFieldState = SlotState::Free;
}

} // namespace Moxhaven::Game
