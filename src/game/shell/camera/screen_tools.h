#pragma once

#include "base/enum_names.h"
#include "base/geometry.h"
#include "framework/runtime/core/singleton.h"
#include "game/model/game_namespace.h"

// The shape of the screen, and places on it.

class Canvas;

namespace Moxhaven::Game {

/// `IPhoneX` is any screen whose long side is at least twice its short side.
NAMED_ENUM(ScreenType, None, Normal, IPhoneX)

class ScreenAdjustMgr : public TSingleton<ScreenAdjustMgr> {
public:
    void OnSingletonInit() override { SetScreenType(); }

    /// Measures the screen anew.
    void SetScreenType();
    ScreenType GetScreenType() const { return m_ScreenType; }
    /// The long side over the short one.
    float GetWedthHeightRatio() const { return WedthHeightRatio; }

private:
    static constexpr float JudgeVaule = 2;

    ScreenType m_ScreenType = ScreenType::None;
    float WedthHeightRatio = 0;
};

namespace PosTools {
/// The point of the canvas that is drawn over a point of the world.
Vec2 ConvertWorldToUIPos(Vec3 worldPos, Canvas& canvas);
} // namespace PosTools

} // namespace Moxhaven::Game
