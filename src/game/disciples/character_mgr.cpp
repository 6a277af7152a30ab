/*
 * Keeps two lists in step by id: the saved records in the data wrapper, and the controllers that
 * stand for them on the grounds. The records are wrapped first, then ExrInitData spawns a
 * controller for each. A frame updates the controllers' own states, then paces and steers the
 * walkers as a group. A recruit's record and controller are added by separate calls, while
 * RemoveCharacter takes away both.
 */
#include "game/disciples/character_mgr.h"

#include "engine/scene/scene.h"
#include "framework/runtime/events/event_system.h"
#include "game/disciples/world/character_controller.h"
#include "game/disciples/world/character_loader.h"
#include "game/disciples/world/ground_spots.h"
#include "game/disciples/world/pacing.h"
#include "game/disciples/world/steering.h"
#include "game/model/event_id.h"
#include "game/model/random_way_points.h"
#include "game/model/saved/clan_data.h"
#include "game/shell/save/game_data_mgr.h"
#include "game/tables/character_tables.h"
#include "game/tables/name_tables.h"

#include <climits>

namespace Moxhaven::Game {

void CharacterMgr::OnUpdate() {
    // Goes by index, because an iterator would not survive a controller being added to the list
    // during an update.
    for (size_t i = 0; i < m_CharacterControllerList.size(); ++i) m_CharacterControllerList[i]->Update();
    PaceWalkers(CharacterControllerList());
    SteerWalkers(CharacterControllerList(), Time::deltaTime());
}

void CharacterMgr::InitCharacterDataWrapper() {
    m_CharacterDataWrapper.Wrap(Clan().ownedCharacterData);
}

void CharacterMgr::ExrInitData() {
    // Loops over a copy of the pointers, so a change to the shared list while spawning cannot
    // upset the loop.
    for (const CharacterItemPtr& record : std::vector(GetAllCharacterList())) SpawnCharacterController(*record);
}

void CharacterMgr::AddCharacter(const CharacterItem& recruit) {
    // Adds the record only; the figure on the grounds comes from SpawnCharacterController.
    m_CharacterDataWrapper.AddCharacter(recruit);
    EventSystem::S().Send(EventID::OnAddCharacter);
}

void CharacterMgr::SpawnCharacterController(const CharacterItem& record) {
    // One controller per id: a second call for the same disciple does nothing.
    if (GetCharacterController(record.id)) return;
    if (const Ref<Node> object = CharacterLoader::S().GetCharacterGo(record.quality, record.bodyId))
        OnCharacterLoaded(*object, record.id, record.characterStateId);
}

void CharacterMgr::OnCharacterLoaded(Node& object, int id, CharacterStateID initState) {
    const Ref<CharacterView> view = object.GetComponent<CharacterView>();
    // Without a view no controller is made, so the record stays but GetCharacterController finds
    // nothing for it.
    if (!view) return Log::e(Format("Characterview is null, id: {0} obj name: {1}", id, object.name()));

    if (initState == CharacterStateID::None) initState = CharacterStateID::EnterClan;
    const bool isEntering = initState == CharacterStateID::EnterClan;
    if (isEntering) {
        view->SetPosition(m_CharacterSpawnPos);
    } else {
        // A disciple already in some other state starts at a spot around a random way point, not
        // at the gate. Only x and y are shifted; z stays that of the way point.
        const Vec3 wayPoint = Scene::FindComponent<RandomWayPoints>()->GetRandomWayPointPos({});
        view->SetPosition({SpotNear(wayPoint.xy(), kAroundWayPoint, view.get()), wayPoint.z});
    }
    m_CharacterControllerList.push_back(std::make_shared<CharacterController>(id, view, initState));
}

void CharacterMgr::RemoveCharacter(int id) {
    // Sent first, while listeners can still look up both the record and the controller by this id.
    EventSystem::S().Send(EventID::DeleteDisciple, id);
    m_CharacterDataWrapper.RemoveCharacter(id);
    const auto found = std::ranges::find(m_CharacterControllerList, id, &CharacterController::CharacterId);
    // A disciple that was never spawned has only a record to remove.
    if (found == m_CharacterControllerList.end()) return;
    // At once: the routines of its states run on the view, and must not outlast them.
    (*found)->characterView()->node().DestroyImmediate();
    m_CharacterControllerList.erase(found);
}

bool CharacterMgr::CheckForDuplicateNames(std::string_view name) const {
    // Names from before they were kept untranslated are compared as the player reads them.
    const std::string shown = TDCharacterNameTable::Shown(std::string(name));
    return std::ranges::count(m_CharacterDataWrapper.characterList, shown, &CharacterItem::ShownName) > 0;
}

int CharacterMgr::GetMaxCharacterId() {
    std::vector<CharacterItemPtr>& disciples = GetAllCharacterList();
    // Sorts the shared list itself, so do not call this while looping over it. The last record
    // then has the highest id.
    std::ranges::sort(disciples, {}, &CharacterItem::id);
    if (disciples.empty()) return 0;
    // Ids 0, 1 and 5 give 6; the gaps are left alone. Adding one to INT_MAX would overflow, hence
    // the test.
    if (disciples.back()->id < INT_MAX) return disciples.back()->id + 1;
    // A save may hold the highest id there is; the lowest one that is free is then the next.
    int free = 0;
    // Relies on the ascending order. Ids 0, 1, 3 and INT_MAX raise `free` to 1 and then 2, where
    // it stays, so 2 is the answer.
    for (const CharacterItemPtr& disciple : disciples) free += disciple->id == free ? 1 : 0;
    return free;
}

Ref<CharacterController> CharacterMgr::GetCharacterController(int id) const {
    // A linear search by id; the result is null for a disciple that has no controller.
    const auto found = std::ranges::find(m_CharacterControllerList, id, &CharacterController::CharacterId);
    return found == m_CharacterControllerList.end() ? nullptr : *found;
}

std::vector<Ref<CharacterController>> CharacterMgr::CharacterControllerList() const {
    return {m_CharacterControllerList.begin(), m_CharacterControllerList.end()};
}

std::vector<Ref<CharacterController>> CharacterMgr::GetAllCharacterInTask(int taskId) const {
    std::vector<Ref<CharacterController>> party = CharacterControllerList();
    // Filters the copy, so the manager's own list keeps its members.
    std::erase_if(party, [=](const auto& member) { return member->characterModel().GetCurTaskId() != taskId; });
    return party;
}

int CharacterMgr::GetUnlockConfigInfo(UnlockContent content, int index) {
    return TDCharacterStageConfigTable::GetUnlockConfigInfo(content, index);
}

} // namespace Moxhaven::Game
