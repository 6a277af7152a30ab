#pragma once

/// Puts the floors together, the same for the game, the developer's tool and the tests.
namespace Wiring {

/// Registers every component class and joins the engine's systems to the frame. Only the first call does anything.
void Connect();
/// Starts the game by instantiating the template "Boot". The data folder must be open.
void Boot();

} // namespace Wiring
