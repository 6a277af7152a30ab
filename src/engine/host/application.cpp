/*
 * Holds settings and requests that the whole program shares in plain static variables, without
 * locks, and passes addresses and clipboard text to SDL when there is a desktop. Quit only raises
 * a flag, which Host::Run takes down between frames. The data path is there to read only between
 * DataFolder setting it and clearing it.
 */
#include "engine/host/application.h"

#include "base/console.h"

#include <SDL.h>

#include <filesystem>
#include <stdexcept>
#include <utility>

namespace {

bool s_QuitRequested = false;
std::string s_DataPath;
SystemLanguage s_Language = SystemLanguage::English;
int s_FrameRate = 60;
std::function<void(const std::string&)> s_UrlOpener;
std::string s_OwnClipboard;

// SDL names no driver until its video part is started, so this is false then as well as under
// "offscreen".
bool HasDesktop() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) != "offscreen";
}

} // namespace

void Application::Quit() {
    s_QuitRequested = true;
}
bool Application::TakeQuitRequest() {
    // Asking clears the flag, so one Quit ends one run.
    return std::exchange(s_QuitRequested, false);
}

const std::string& Application::persistentDataPath() {
    if (s_DataPath.empty()) throw std::logic_error("no data folder is open");
    return s_DataPath;
}

void Application::SetPersistentDataPath(std::string path) {
    s_DataPath = std::move(path);
}
std::string Application::programFolder() {
    // The link leads to the running executable, whatever the working directory is.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

SystemLanguage Application::systemLanguage() {
    return s_Language;
}
void Application::SetSystemLanguage(SystemLanguage language) {
    s_Language = language;
}

int Application::targetFrameRate() {
    return s_FrameRate;
}
void Application::SetTargetFrameRate(int framesPerSecond) {
    // Zero and negative rates become 60, because the host divides by this number to pace its
    // frames.
    s_FrameRate = framesPerSecond > 0 ? framesPerSecond : 60;
}

void Application::OpenURL(const std::string& url) {
    // Addresses come from tables that a server may replace; one must not be able to open a local file or program.
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:") &&
        !url.starts_with("market://"))
        Console::Warning("This kind of address is not opened: " + url);
    else if (s_UrlOpener)
        s_UrlOpener(url);
    else if (HasDesktop() && SDL_OpenURL(url.c_str()) != 0)
        Console::Warning("Cannot open " + url + ": " + SDL_GetError());
}

void Application::SetUrlOpener(std::function<void(const std::string&)> opener) {
    s_UrlOpener = std::move(opener);
}

std::string Application::clipboard() {
    if (!HasDesktop()) return s_OwnClipboard;
    // SDL allocates this text, so SDL_free has to release it.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Application::SetClipboard(const std::string& text) {
    if (HasDesktop())
        SDL_SetClipboardText(text.c_str());
    else
        s_OwnClipboard = text;
}
