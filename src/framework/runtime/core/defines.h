#pragma once

// Names and numbers that the whole framework agrees on.

namespace Brask {

namespace EngineDefine {
/// The preference that switches vibration: on above 0, and when missing.
inline constexpr const char* BUZZ_STATE = "BuzzState";
} // namespace EngineDefine

namespace LayerDefine {
inline constexpr int LAYER_UI = 5;
inline constexpr int LAYER_FLOOR = 8;
inline constexpr int LAYER_AVATAR_SHOW = 9;
inline constexpr int LAYER_HIDE_UI = 10;
inline constexpr int LAYER_NPC = 11;
inline constexpr int LAYER_PLAYER = 12;
inline constexpr int LAYER_AR = 20;
} // namespace LayerDefine

} // namespace Brask
