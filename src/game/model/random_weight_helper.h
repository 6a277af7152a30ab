// Draws one of several items, each as often as its weight says.
#pragma once

#include "base/console.h"
#include "base/random.h"
#include "game/model/game_namespace.h"

#include <algorithm>
#include <vector>

namespace Moxhaven::Game {

/// The numbers from `Start` up to but without `End`.
struct RandomRange {
    int Start = 0;
    int End = 0;
};

/// Items are told apart by their address, and must outlive the draw.
template <class T>
class RandomWeightHelper {
public:
    /// An item that is already there keeps its first weight.
    void AddWeightItem(T* id, int weight) {
        if (std::ranges::find(m_Sections, id, &Section::item) != m_Sections.end()) return;
        const int start = GetAllWeight();
        m_Sections.push_back({id, {start, start + weight}});
    }

    /// Null without items, or when all weigh nothing.
    T* GetRandomWeightValue() const {
        if (m_Sections.empty()) {
            Console::Info("随机池中无种子");
            return nullptr;
        }
        return GetRandomKey(Random::Range(0, GetAllWeight()));
    }

private:
    struct Section {
        T* item;
        RandomRange range;
    };

    int GetAllWeight() const { return m_Sections.empty() ? 0 : m_Sections.back().range.End; }

    T* GetRandomKey(int randomNumber) const {
        T* drawn = nullptr;
        for (const auto& [item, range] : m_Sections)
            if (range.Start <= randomNumber && randomNumber < range.End) drawn = item;
        return drawn;
    }

    std::vector<Section> m_Sections;
};

} // namespace Moxhaven::Game
