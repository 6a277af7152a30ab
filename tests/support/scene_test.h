#pragma once

#include "base/console.h"
#include "base/text.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

/// A test on an empty scene and a virtual clock, which keeps the console's lines.
class SceneTest : public testing::Test, public Object {
protected:
    static constexpr double kFrame = 1.0 / 60;

    SceneTest() {
        WallClock::UseVirtual(DateTime(2026, 3, 2, 10));
        Console::AddListener({this, &SceneTest::Record});
    }
    ~SceneTest() override { Scene::Clear(); }

    static void RunFrames(int count = 1) {
        for (int i = 0; i < count; ++i) Scene::Step(kFrame);
    }
    static void RunSeconds(double seconds) { RunFrames(static_cast<int>(std::ceil(seconds / kFrame))); }

    bool WasLogged(std::string_view text) const {
        return std::ranges::any_of(m_Lines, [text](const std::string& line) { return Contains(line, text); });
    }

    std::vector<std::string> m_Lines;
    /// The lines of exceptions that reached a catch.
    std::vector<std::string> m_Exceptions;

private:
    void Record(Console::Severity severity, std::string_view line) {
        m_Lines.emplace_back(line);
        if (severity == Console::Severity::Exception) m_Exceptions.emplace_back(line);
    }
};
