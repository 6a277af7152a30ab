#include "framework/ui/components.h"

#include "engine/render/camera.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widgets.h"
#include "framework/ui/layout/adjusters.h"
#include "framework/ui/messages/float_message_panel.h"
#include "framework/ui/messages/msg_box.h"
#include "framework/ui/messages/simple_panels.h"
#include "framework/ui/messages/tips.h"
#include "framework/ui/panels/abstract_popup.h"
#include "framework/ui/tweens/tween_behaviour.h"
#include "framework/ui/widgets/sound_button.h"
#include "framework/ui/widgets/time_label.h"
#include "framework/ui/world/followers.h"
#include "framework/ui/world/world_mgr.h"
#include "framework/ui/world/world_ui.h"

namespace Brask {

void RegisterFrameworkUiComponents() {
    ComponentRegistry::Add<UIRoot, AbstractPage, AbstractPanel, AbstractAnimPanel, AbstractPopup>();
    ComponentRegistry::Add<FloatMessageItem, FloatMessagePanel, MyFloatMessagePanel, MsgBoxPanel>();
    ComponentRegistry::Add<MaskPanel, UIParticalPanel, LuaPanel, ExitPanel, ToastPanel>();
    ComponentRegistry::Add<TipsBehaviour, TipsPanel, ClosePanelMask>();
    ComponentRegistry::Add<RectTransformModify, SizeAdjuster, RaycastArea, CameraSizeAdjuster>();
    ComponentRegistry::Add<WorldUIBindPos, WorldUIBindTransform, WorldRoot, PositionAdjuster, FollowTarget>();
    ComponentRegistry::Add<SoundButton, ButtonSoundCompo, TimeLabel, PositionTweenBehaviour>();
}

} // namespace Brask
