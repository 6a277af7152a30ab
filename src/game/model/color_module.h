// Picks colours along the gradient of the asset "ColorConfig".
#pragma once

#include "framework/runtime/core/color_config.h"
#include "framework/runtime/core/singleton.h"
#include "game/model/game_namespace.h"

#include <memory>

namespace Moxhaven::Game {

namespace ColorGradientHelper {

/// The colours are evenly spaced from 0 to 1, and `precent` is held to that range. White without colours.
Color CalcualteColor(const std::vector<Color>& colors, float precent);

} // namespace ColorGradientHelper

class ColorModule : public TSingleton<ColorModule> {
public:
    void OnSingletonInit() override { LoadConfig(); }
    void Init() const;

    /// Null when the asset is missing; the two below then throw.
    const ColorConfig* colorConfig() const { return m_Config.get(); }
    Color GetColor(float precent) const;
    Color GetColorByIndex(int index) const;

private:
    void LoadConfig();

    std::shared_ptr<ColorConfig> m_Config;
};

} // namespace Moxhaven::Game
