#pragma once

#include "base/text.h"
#include "dev/driver.h"
#include "dev/game_start.h"
#include "dev/node_query.h"
#include "engine/ui/image.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "game/shell/save/game_data_mgr.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

/// A test on the real game, with its shipped content, in Chinese, on a new data folder and a virtual clock.
/// It begins at the main menu. An exception that reaches the engine's catch fails it.
class GameTest : public testing::Test, public Object {
protected:
    void SetUp() override {
        Console::AddListener({this, [this](Console::Severity, std::string_view line) { m_Lines.emplace_back(line); }});
        Launch(Driver::Options().now);
    }

    /// Taps, waits and looks: `game().Wait(5)`, `game().Tap("MainMenuPanel/SettingBtn")`.
    Driver& game() { return *m_Driver; }

    static Moxhaven::Game::PlayerData& player() { return Moxhaven::Game::Player(); }
    static Moxhaven::Game::ClanData& clan() { return Moxhaven::Game::Clan(); }
    static Moxhaven::Game::MainGameMgr& managers() { return Moxhaven::Game::MainGameMgr::S(); }
    static bool IsShown(std::string_view path) { return NodeQuery::IsShown(path); }
    /// Whether a button is painted as one that can act, rather than in its disabled look.
    bool LooksLive(std::string_view path) {
        game().Capture(); // Only a drawn frame settles the look.
        const Image& image = *game().Find(path).GetComponent<Image>();
        return image.shownSprite() == image.sprite();
    }

    /// Closes the window, and opens the game again on the same files after that long.
    void Restart(double secondsAway = 0) {
        game().Quit();
        RestartWithoutQuitting(secondsAway);
    }

    /// The same after the process was killed.
    void RestartWithoutQuitting(double secondsAway = 0) { Launch(WallClock::Now().AddSeconds(secondsAway)); }

    bool WasLogged(std::string_view text) const {
        return std::ranges::any_of(m_Lines, [text](const std::string& line) { return Contains(line, text); });
    }

    std::vector<std::string> m_Lines;
    /// The language and the screen to launch with; a fixture may set them before `SetUp`.
    Driver::Options m_Options;

private:
    void Launch(DateTime now) {
        m_Driver.reset();
        Driver::Options options = m_Options;
        options.dataDir = m_Folder.path();
        options.now = now;
        m_Driver.emplace(options);
        m_Driver->Boot();
        ReachMainMenu(*m_Driver);
    }

    TemporaryFolder m_Folder;
    std::optional<Driver> m_Driver;
};
