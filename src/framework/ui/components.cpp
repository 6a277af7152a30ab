/*
 * Hands the framework's UI component types to ComponentRegistry, in groups that cover panels,
 * messages, lists, tweens, widgets, effects and world UI. The types go in as template arguments,
 * not as strings, so a class that is renamed or removed stops the build here. Each one needs its
 * header among the includes above. A new component therefore takes two edits in this place: its
 * include and its entry in a list.
 */
#include "framework/ui/components.h"

#include "engine/render/camera.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/toggle.h"
#include "engine/ui/widgets.h"
#include "framework/ui/effects/effect_order.h"
#include "framework/ui/effects/mesh_effects.h"
#include "framework/ui/effects/meshes.h"
#include "framework/ui/effects/model_show.h"
#include "framework/ui/effects/statistics.h"
#include "framework/ui/layout/adjusters.h"
#include "framework/ui/layout/child_layouts.h"
#include "framework/ui/lists/list_layouts.h"
#include "framework/ui/messages/float_message_panel.h"
#include "framework/ui/messages/msg_box.h"
#include "framework/ui/messages/simple_panels.h"
#include "framework/ui/messages/tips.h"
#include "framework/ui/panels/abstract_popup.h"
#include "framework/ui/sprites/loaded_sprites.h"
#include "framework/ui/transitions/wipe_transition.h"
#include "framework/ui/tweens/decorations.h"
#include "framework/ui/tweens/tween_behaviour.h"
#include "framework/ui/widgets/number_labels.h"
#include "framework/ui/widgets/popup_menus.h"
#include "framework/ui/widgets/progress_bars.h"
#include "framework/ui/widgets/small_behaviours.h"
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
    // These four come from the layout adjusters. The singletons that work beside such components,
    // such as ResolutionHelper and ModelShow3DMgr, are not in these lists.
    ComponentRegistry::Add<RectTransformModify, SizeAdjuster, RaycastArea, CameraSizeAdjuster>();
    ComponentRegistry::Add<WorldUIBindPos, WorldUIBindTransform, WorldRoot, PositionAdjuster, FollowTarget>();
    ComponentRegistry::Add<SoundButton, ButtonSoundCompo, TimeLabel, PositionTweenBehaviour>();
    ComponentRegistry::Add<IUListItemView, UListItemView, UGridListView, USimpleListView, USimpleDiffSizeListView>();
    ComponentRegistry::Add<ScrollRectAutoAdjustPosition, ScrollRectProtect, VerticalLayout, GrideLayout>();
    ComponentRegistry::Add<TransitionPanel, ColorFadeTransition, SwitchAnimShaderEffect>();
    ComponentRegistry::Add<StepProgressBar, MultiStepProgressBar, ProgressPositionSetter, NumberUpdateAnim,
                           TextCountChanger>();
    // PopItem is nested in PopupAction and is a type of its own, so naming the outer class does
    // not cover it.
    ComponentRegistry::Add<PopupMenu, CustomPopopMeau, PopupAction, PopupAction::PopItem, PopButton>();
    ComponentRegistry::Add<CircleRotateAnim, StarAnim, CloudAnim, FlipAnim, RotateForever, AlphaGradient>();
    ComponentRegistry::Add<SpriteAnim, AsyncSpriteRenderer, AutoDisableBehaviour, ToggleExtend>();
    ComponentRegistry::Add<UIMeshModify, Gradient, EffectMask, SortingOrderObserver, SetEffectOrder>();
    // StatisticOverlay, the base of the last two, stays out: its Measure is pure virtual, so no
    // object of that class alone can exist. MeshHolder is left out too, being a data asset that
    // MeshUpdater loads and not a component.
    ComponentRegistry::Add<MeshUpdater, CombineMesh, ModelShow3D, ShowFPS, CalculateVertsAndTris>();
}

} // namespace Brask
