/*
 * Adds the disciple components to the engine's registry by type, in one call. A new component
 * class of this area needs its header included above and its name in one of the lists, or this
 * call will not register it.
 */
#include "game/disciples/components.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component_registry.h"
#include "game/disciples/naming/sect_name_panel.h"
#include "game/disciples/recruit/recruit_panels.h"
#include "game/disciples/recruit/recruitment_order_item.h"
#include "game/disciples/roster/disciple_details_panel.h"
#include "game/disciples/roster/disciple_panel.h"
#include "game/disciples/visitors/visitor_panel.h"
#include "game/disciples/world/anim_controllers.h"
#include "game/disciples/world/character_view.h"
#include "game/disciples/world/head_widgets.h"
#include "game/tasks/kungfu/kungfu_panel_item.h"

namespace Moxhaven::Game {

void RegisterDiscipleComponents() {
    // What stands in the world: the figures and the widgets that go with them.
    ComponentRegistry::Add<CharacterView, CharacterView_Enemy, CharacterWorkTip, CharacterWorkProgressBar,
                           SkeletonShaderRebind>();
    ComponentRegistry::Add<RecruitmentOrderItem, GetDisciplePanel, RecruitmentPanel, SectNamePanel, VisitorPanel>();
    // The roster panel, the details panel and the parts they are built from.
    ComponentRegistry::Add<DisciplePanel, DiscipleItem, Disciple, DiscipleDetailsPanel, EquipmentPlace>();
}

} // namespace Moxhaven::Game
