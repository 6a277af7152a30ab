/*
 * Blends a list of colours into a gradient and serves it from the asset ColorConfig. The
 * singleton's start-up hook loads the asset; Init only logs. A lookup by fraction goes through the
 * helper, a lookup by index straight to the list.
 */
#include "game/model/color_module.h"

#include "base/field_text.h"
#include "engine/assets/data_asset.h"
#include "framework/data/resources/res_loader.h"
#include "framework/runtime/core/log.h"

namespace Moxhaven::Game {

Color ColorGradientHelper::CalcualteColor(const std::vector<Color>& colors, float precent) {
    if (colors.empty()) return Color::White();
    // Three colours and 0.75 give position 1.5, halfway between the second and the third.
    const float position = Clamp01(precent) * static_cast<float>(colors.size() - 1);
    const auto from = static_cast<size_t>(position);
    return from + 1 < colors.size() ? Lerp(colors[from], colors[from + 1], position - static_cast<float>(from))
                                    : colors.back();
}

void ColorModule::Init() const {
    Log::i("Init ColorModule.");
}

Color ColorModule::GetColor(float precent) const {
    return ColorGradientHelper::CalcualteColor(Require(m_Config).colors, precent);
}

Color ColorModule::GetColorByIndex(int index) const {
    // Unlike the fraction, an index outside the list is not clamped but throws.
    return Require(m_Config).colors.at(index);
}

void ColorModule::LoadConfig() {
    const auto loader = ResLoader::Allocate("ColorModule");
    m_Config = CopyOf<ColorConfig>(loader->LoadSync("ColorConfig"));
    if (!m_Config) Log::e("Not Find Color Config.");
    loader->Recycle2Cache();
}

} // namespace Moxhaven::Game
