/*
 * Trains and equips the disciples through the game's own panels. Each public chore first reads the
 * sect's state to see whether there is something to do, and only then opens a panel and taps. It
 * does at most one thing and returns true, or returns false with nothing touched, so the caller
 * can go through the chores again and again. The team is served from its strongest member down,
 * while scribes and guards are taken from the weak end of the same ranking. The taps can throw
 * OutOfReach or Interrupted halfway, which leaves the chore undone.
 */
#include "dev/bot/chores.h"
#include "dev/node_query.h"
#include "game/disciples/roster/disciple_cells.h"
#include "game/facilities/buildings/facility_mgr.h"
#include "game/facilities/countdown/countdown_system.h"
#include "game/facilities/seats/seated_controller.h"
#include "game/facilities/workshops/workshop.h"
#include "game/model/choosing/disciple_cell.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "game/tables/equipment_table.h"
#include "game/tables/kungfu_tables.h"

namespace Bot {

namespace {

constexpr PropType kWorn[] = {PropType::Arms, PropType::Armor};

/// From 1; 0 when none is free.
int FreeSeat(FacilityType type) {
    // Asked before the controller is fetched, so a facility that is not built simply has no seat.
    if (LevelOf(type) == 0) return 0;
    for (const auto& seat : MainGameMgr::S().facilityMgr()->GetFacilityController(type).As<SeatedController>()->slots())
        if (seat->IsFree()) return seat->Index;
    return 0;
}

/// Whether more are about than work and fetching take.
bool HasHandsToSpare() {
    constexpr CharacterStateID kSeated[] = {CharacterStateID::Practice, CharacterStateID::Reading,
                                            CharacterStateID::Patrol};
    const std::vector<CharacterItemPtr> all = Disciples();
    const auto unseated = std::ranges::count_if(
        all, [&](const CharacterItemPtr& one) { return std::ranges::count(kSeated, one->characterStateId) == 0; });
    // A quarter of the sect, rounded down, plus one has to stay unseated. With 10 disciples that
    // is 3, so at least 4 must be unseated before another is sent to a seat.
    return unseated > 1 + std::ssize(all) / 4;
}

/// In the last minute nobody is kept back.
bool CanSpareAnyone(const Sitting& sitting) {
    return sitting.isEnding || HasHandsToSpare();
}

// The caller must have made sure of a free seat, since FreeSeat's 0 would make the path Seat0. The
// seat is looked up again after the visit.
bool Seat(Sitting& sitting, FacilityType type, const CharacterItemPtr& disciple) {
    sitting.Visit(type);
    sitting.hands.Tap("Seat" + std::to_string(FreeSeat(type)) + "/ArrangeBtn");
    const std::string chooser =
        type == FacilityType::KongfuLibrary ? "KungfuChooseDisciplePanel" : "ChooseDisciplePanel";
    for (const auto& cell : sitting.hands.WaitFor(chooser).front()->GetComponentsInChildren<DiscipleCell>()) {
        if (cell->disciple() != disciple) continue;
        sitting.hands.Tap(&cell->node(), "Btn");
        sitting.hands.Tap(chooser + "/ArrangeBtn");
        break;
    }
    return true;
}

// The row is found by the disciple's record, not by name. The callers go on with paths in
// DicipleDetailsPanel.
void OpenDetails(Hands& hands, const CharacterItemPtr& disciple) {
    hands.Tap("MainMenuPanel/DiscipleBtn");
    for (const Ref<Node>& row : hands.WaitFor("DisciplePanel/Disciple"))
        if (row->GetComponent<Disciple>()->record() == disciple) return hands.Tap(row);
}

/// What a kind of equipment gives at its last class; 0 for none.
float Promise(int equipmentId) {
    const Equipment* kind = TDEquipmentConfigTable::GetEquipmentInfo(equipmentId);
    // Kinds are compared at their last class, so a new piece of a better kind beats a worse one
    // that has already been intensified.
    return kind ? kind->GetAtkBonusForClassID(CharaceterEquipment::MaxLevel) : 0;
}

bool WouldWear(CharacterItem& disciple, PropType place, int equipmentId) {
    CharaceterEquipmentData& worn = disciple.characeterEquipmentData;
    // Strictly better, so pieces of equal promise are not swapped back and forth for ever. A place
    // whose piece has no entry in the table counts as 0, and anything with a bonus beats it.
    return worn.IsUnlocked(place) && Promise(equipmentId) > Promise(worn.PieceOf(place).id());
}

/// The best weapon and the best armour of the forge, if someone of the team would wear them.
std::vector<Product> WantedFromForge() {
    std::map<PropType, Product> best;
    for (const Product& product : Workshop::Forge().Products()) {
        const PropType place = product.id < static_cast<int>(ArmorType::ZiTenJia) ? PropType::Arms : PropType::Armor;
        // A later product replaces an earlier one for the same place, so this counts on the forge
        // listing its products from worst to best. Those above the forge's level are passed over,
        // leaving the last one that can be made.
        if (product.unlockLevel <= LevelOf(FacilityType::ForgeHouse)) best[place] = product;
    }
    std::vector<Product> wanted;
    for (const auto& entry : best) {
        // One willing wearer in the team is enough to have the piece made.
        const auto wants = [&](const CharacterItemPtr& one) { return WouldWear(*one, entry.first, entry.second.id); };
        if (std::ranges::any_of(Team(), wants)) wanted.push_back(entry.second);
    }
    return wanted;
}

std::optional<CostItem> NextClassCost(CharacterItem& disciple, PropType place) {
    const CharaceterEquipment& piece = disciple.characeterEquipmentData.PieceOf(place);
    const UpgradeCondition* cost = TDEquipmentConfigTable::GetEquipUpGradeConsume(piece.id(), piece.Class + 1);
    // No entry for the next class means that there is nothing to pay for, and Intensify moves on
    // to the next place.
    return cost ? std::optional(CostItem{cost->PropID, cost->Number}) : std::nullopt;
}

std::string PlacePath(PropType place) {
    return "DicipleDetailsPanel/" + std::string(EnumName(place));
}

} // namespace

bool Practise(Sitting& sitting) {
    for (const FacilityType field : {FacilityType::PracticeFieldEast, FacilityType::PracticeFieldWest}) {
        if (FreeSeat(field) == 0 || !CanSpareAnyone(sitting)) continue;
        for (const CharacterItemPtr& disciple : Disciples())
            if (disciple->IsFreeState() && disciple->level < CharacterItem::GetMaxLevelForLobby() &&
                (sitting.isEnding || IsInTeam(*disciple)))
                return Seat(sitting, field, disciple);
    }
    return false;
}

bool CopyScrolls(Sitting& sitting) {
    if (!sitting.isEnding || FreeSeat(FacilityType::KongfuLibrary) == 0) return false;
    const std::vector<CharacterItemPtr> all = Disciples();
    // Searched from the back of the ranking, so the weakest free disciple copies and the stronger
    // ones stay available.
    const auto scribe = std::find_if(all.rbegin(), all.rend(), std::mem_fn(&CharacterItem::IsFreeState));
    return scribe != all.rend() && Seat(sitting, FacilityType::KongfuLibrary, *scribe);
}

bool Learn(Sitting& sitting) {
    const std::vector<ItemPtr> scrolls = Stock().GetAllEquipmentForType(PropType::Kungfu);
    if (scrolls.empty()) return false;
    // Scrolls are rated by what they add at level 1; of equals, the first is taken.
    const auto best = std::ranges::max_element(scrolls, {}, [](const ItemPtr& scroll) {
        return TDKongfuConfigTable::GetAddition(static_cast<KungfuType>(scroll->GetSubName()), 1);
    });
    for (const CharacterItemPtr& disciple : Team()) {
        for (const auto& [index, slot] : disciple->kongfus) {
            if (slot.KungfuLockState != KungfuLockState::NotLearning) continue;
            OpenDetails(sitting.hands, disciple);
            sitting.hands.Tap("DicipleDetailsPanel/Kungfu" + std::to_string(index));
            // The position in the stock's list picks the button: if the third scroll is best,
            // index 2 is pressed. This holds only while the panel lists the scrolls in the order
            // in which the stock returns them. With too few buttons, at() throws instead of
            // pressing a wrong one.
            sitting.hands.Tap(sitting.hands.WaitFor("LearnKungfuPanel/SelectedBtn").at(best - scrolls.begin()));
            sitting.hands.Tap("LearnKungfuPanel/ArrangeBtn");
            return true;
        }
    }
    return false;
}

bool Patrol(Sitting& sitting) {
    const int seat = FreeSeat(FacilityType::PatrolRoom);
    // HasHandsToSpare is asked directly, not through CanSpareAnyone, so the end of a sitting does
    // not lift the limit for patrols.
    if (seat == 0 || !HasHandsToSpare()) return false;
    const std::vector<CharacterItemPtr> all = Disciples();
    // The weakest free disciple goes, but no one of the team, and no one who is already at the top
    // level. The iterator points into `all`, which therefore has to outlive the loop below.
    const auto guard = std::find_if(all.rbegin(), all.rend(), [](const CharacterItemPtr& one) {
        return one->IsFreeState() && !IsInTeam(*one) && one->level < CharacterItem::MAX_LEVEL;
    });
    if (guard == all.rend()) return false;
    sitting.Visit(FacilityType::PatrolRoom);
    sitting.hands.Tap("Seat" + std::to_string(seat) + "/ArrangeBtn");
    for (const Ref<Node>& row : sitting.hands.WaitFor("PatrolRoomChooseDisciplePanel/Disciple")) {
        if (row->GetComponent<DiscipleItem>()->record() != *guard) continue;
        sitting.hands.Tap(row);
        return true;
    }
    throw OutOfReach((*guard)->name + " is not offered for a patrol");
}

bool Forge(Sitting& sitting) {
    for (const Product& product : WantedFromForge()) {
        const bool isUnderWay = CountdownSystem::S().IsActive(Workshop::Forge().stringID(), product.id);
        // A product already being made is skipped, and so is one that the stock cannot pay for, so
        // a costly weapon does not hold up an armour that can be made now.
        if (isUnderWay || !Stock().HaveEnoughItem(product.recipe)) continue;
        PressInRecipe(sitting, FacilityType::ForgeHouse, product.name, "MakeBtn");
        return true;
    }
    return false;
}

bool Equip(Sitting& sitting) {
    for (const PropType place : kWorn) {
        const std::vector<ItemPtr> pieces = Stock().GetAllEquipmentForType(place);
        if (pieces.empty()) continue;
        const auto best = std::ranges::max_element(pieces, {}, [](const ItemPtr& piece) {
            // Promise comes first; the sort id only decides between pieces of equal promise.
            return std::pair(Promise(piece->GetSubName()), piece->GetSortId());
        });
        for (const CharacterItemPtr& disciple : Team()) {
            // Only the best piece in stock is offered for each place. The first of the team whom
            // it would improve gets it, and if there is none, the next place is tried.
            if (!WouldWear(*disciple, place, (*best)->GetSubName())) continue;
            OpenDetails(sitting.hands, disciple);
            sitting.hands.Tap(PlacePath(place));
            // The cell is chosen by position, so the panel must list the pieces in the stock's
            // order, just as with the scrolls in Learn.
            sitting.hands.Tap("WearableLearningPanel/Cell[" + std::to_string(best - pieces.begin()) + "]");
            sitting.hands.Tap("WearableLearningPanel/ArrangeBtn");
            return true;
        }
    }
    return false;
}

bool Intensify(Sitting& sitting) {
    // The strongest member's arms come first, then the same member's armour, and only then the
    // next member. Each upgrade is checked against the stock on its own.
    for (const CharacterItemPtr& disciple : Team()) {
        for (const PropType place : kWorn) {
            const std::optional<CostItem> cost = NextClassCost(*disciple, place);
            if (!cost || !Stock().HaveEnoughItem({*cost})) continue;
            OpenDetails(sitting.hands, disciple);
            sitting.hands.Tap(PlacePath(place) + "/IntensifyBtn");
            return true;
        }
    }
    return false;
}

std::vector<CostItem> EquipmentNeeds() {
    std::vector<CostItem> needs;
    // Includes products already under way, which Forge itself would skip.
    for (const Product& product : WantedFromForge()) std::ranges::copy(product.recipe, std::back_inserter(needs));
    return needs;
}

} // namespace Bot
