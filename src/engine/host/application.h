#pragma once

#include "engine/host/system_language.h"

#include <functional>
#include <string>

/// The running program, as the game sees it.
namespace Application {

inline constexpr const char* IDENTIFIER = "org.moxhaven.game";
inline constexpr const char* PRODUCT_NAME = "Moxhaven";
inline constexpr const char* VERSION = "1.0.0";

/// Asks the host to close at the end of this frame, as if the window had been closed.
void Quit();
/// Whether Quit was called since this was last asked.
bool TakeQuitRequest();

/// The folder of the player's files, with no trailing slash. Throws when none has been set.
const std::string& persistentDataPath();
void SetPersistentDataPath(std::string path);
/// The folder that the program's own file is in.
std::string programFolder();

SystemLanguage systemLanguage();
void SetSystemLanguage(SystemLanguage language);

int targetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// Hands a web, mail or store address to the desktop; any other kind is refused with a warning.
void OpenURL(const std::string& url);
/// Takes the place of the desktop, for tests. Without a window or this, nobody opens an address.
void SetUrlOpener(std::function<void(const std::string&)> opener);

/// The desktop's clipboard; without a window, one of the program's own.
std::string clipboard();
void SetClipboard(const std::string& text);

} // namespace Application
