// A new player who only presses what the screen points at.
#pragma once

class Driver;

namespace TutorialPlayer {

/// Whether the tutorial has the screen, if only to make the player wait.
bool IsOnScreen();
/// Makes the one press that the tutorial asks for; false when it asks for none just now.
bool PressWhatIsPointedAt(Driver& driver);
/// One move of such a player: that press, or else closing a result, tapping a bubble to gather, or waiting a moment.
void Move(Driver& driver);
/// Moves until the guide has finished; throws when it does not within a quarter of an hour.
void PlayThrough(Driver& driver, int guideID);

} // namespace TutorialPlayer
