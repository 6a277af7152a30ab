#pragma once

// Panels that the player must answer before anything else, a tutorial included. They lie over the whole top band, and
// `UIMgr::SetTopPanelHideMask` does not reach them.

#include "base/geometry.h"

namespace Brask {

class PanelInfo;

/// The `sortIndex` that makes a panel compulsory. One of a higher `level`, from 0 to 9, covers one of a lower.
int CompulsorySortIndex(int level);

/// True too for what such a panel has opened just below itself.
bool IsCompulsory(const PanelInfo& record);
/// Whether a press at that point would go to one.
bool IsCompulsoryPanelAt(Vec2 screenPoint);

} // namespace Brask
