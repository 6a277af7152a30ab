/*
 * Works out how far the root canvas departs from the design size, and scales targets by it. The
 * canvas is looked up once, but its size is read at every call.
 */
#include "framework/ui/layout/resolution_helper.h"

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "framework/ui/manager/ui_mgr.h"
#include "framework/ui/manager/ui_root.h"

namespace Brask {

void ResolutionHelper::OnSingletonInit() {
    m_CanvasRoot = &UiRect::Of(UIMgr::S().uiRoot()->rootCanvas()->node());
}

void ResolutionHelper::AdapterResolution(UiRect& target, ResolutionMode mode) const {
    const Vec3 scale = target.node().localScale();
    // Multiplies the present scale, so a second call scales again.
    target.node().SetLocalScale({scale.xy() * Factor(mode), scale.z});
    target.SetAnchoredPosition(target.anchoredPosition() * Factor(mode));
}

Vec2 ResolutionHelper::Factor(ResolutionMode mode) const {
    const Vec2 size = m_CanvasRoot->size();
    const Vec2 ratio{size.x / Screen::DESIGN_WIDTH, size.y / Screen::DESIGN_HEIGHT};
    const float smaller = std::min(ratio.x, ratio.y);
    // For ratios of 1.5 and 1.2, KeepRatio gives 1.2 on both axes.
    return mode == ResolutionMode::KeepRatio ? Vec2{smaller, smaller} : ratio;
}

} // namespace Brask
