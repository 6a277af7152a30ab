#pragma once

class Driver;

/// Plays a booted game from the logo, through the consent if that is asked for, to the main menu at rest.
/// The tutorial is switched off for this run: `TutorialPlayer` is the way through it.
void ReachMainMenu(Driver& driver);
