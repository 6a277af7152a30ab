/*
 * Classifies the screen by its shape, and maps points of the world into a canvas.
 */
#include "game/shell/camera/screen_tools.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace Moxhaven::Game {

void ScreenAdjustMgr::SetScreenType() {
    const Vec2 size = Screen::size();
    // Taking the larger quotient makes the orientation irrelevant: 2400 by 1080 and 1080 by 2400
    // both give about 2.22, which counts as `IPhoneX`.
    WedthHeightRatio = std::max(size.x / size.y, size.y / size.x);
    m_ScreenType = WedthHeightRatio >= JudgeVaule ? ScreenType::IPhoneX : ScreenType::Normal;
}

Vec2 PosTools::ConvertWorldToUIPos(Vec3 worldPos, Canvas& canvas) {
    // The way leads from world to screen through the main camera, then from screen to canvas. The
    // depth of `worldPos` is dropped.
    return UiRect::Of(canvas.node()).ScreenToLocalPoint(Require(Camera::Main()).WorldToScreenPoint(worldPos.xy()));
}

} // namespace Moxhaven::Game
