// The picture of a reward. A scroll takes two images, one over the other: its grade's cover and its own emblem.
#pragma once

#include "game/tasks/rewards/rewards.h"

class Image;

namespace Brask {
class AbstractPage;
}

namespace Moxhaven::Game::RewardIcon {

/// `emblem` is hidden for anything but a scroll.
void Show(AbstractPage& panel, const RewardBase& reward, Image& icon, Image& emblem);
void ShowScroll(AbstractPage& panel, KungfuType type, Image& cover, Image& emblem);

} // namespace Moxhaven::Game::RewardIcon
