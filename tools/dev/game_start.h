#pragma once

class Driver;

/// Plays a booted game from the logo, through the consent if that is asked for, to the main menu at rest.
void ReachMainMenu(Driver& driver);
