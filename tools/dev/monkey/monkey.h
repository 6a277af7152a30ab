#pragma once

#include "dev/driver.h"
#include "engine/render/scene_painter.h"

#include <map>
#include <random>

/// Does at random whatever a player's hands and clock can do, sparing only the button that deletes the save.
/// It has its own dice, so the same seed gives the same actions whatever the game rolls.
class Monkey {
public:
    Monkey(Driver& driver, uint64_t seed) : m_Driver(driver), m_Dice(seed) {}

    /// One action and a short pause. It may make the game quit.
    void Act();
    /// Taps its way to the bare main menu, and throws when there is no such way.
    void FindTheWayBack();

    /// Hears of each action before it is done.
    Delegate<void(const std::string&)> onAction;

    /// From 0 up to but without `count`.
    int Roll(size_t count) { return static_cast<int>(m_Dice() % count); }

private:
    void TapSomething();
    void TapTwice();
    void TapAnywhere();
    void Drag();
    void TurnWheel();
    void PressKey();
    void Type();
    void Minimise();
    void MoveClock();
    void Linger();

    /// Where to press one of the things within reach, favouring those that it has pressed least.
    Vec2 ChooseTarget();
    void TapAt(Vec2 point, double holdSeconds = 0);
    Vec2 AnyPoint();
    template <class T>
    T AnyOf(std::initializer_list<T> choices) {
        return choices.begin()[Roll(choices.size())];
    }

    Driver& m_Driver;
    std::mt19937_64 m_Dice;
    ScenePainter m_Painter;
    std::map<std::string, int> m_TapsByPath;
};
