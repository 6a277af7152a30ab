#pragma once

#include "game/model/game_namespace.h"

class ScrollView;
class UiRect;

/// The scroll position, from 0 to 1, that brings a child into view. It is 0 when there is nothing to scroll.
namespace Moxhaven::Game::ScrollViewExtension {

/// By the height of `content`'s child above that rectangle's pivot, plus `delta`.
float GetScrollViewNormalizedPosition(ScrollView& scrollView, UiRect* content, int index, float delta);
float GetScrollViewNormalizedPosition(ScrollView& scrollView, int index);
/// For a row or column of equal children. `inverse` counts from the other end, and falls back on 1.
float GetScrollViewNormalizedPosition(ScrollView& scrollView, int index, bool inverse, float pixelOffset);

} // namespace Moxhaven::Game::ScrollViewExtension
