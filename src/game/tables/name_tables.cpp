/*
 * Collects the distinct parts of names while the tables load, then draws disciples' names from
 * them and translates a finished name by finding its two parts again.
 */
#include "game/tables/name_tables.h"

#include "base/random.h"
#include "base/text.h"
#include "framework/data/language/tr.h"

namespace Moxhaven::Game {

namespace {

// Keeps the order of first appearance. A part repeated in ten rows is held once.
void AddOnce(std::vector<std::string>& names, const std::string& name) {
    if (std::ranges::count(names, name) == 0) names.push_back(name);
}

} // namespace

void RandomName::AddTDName(const TDCharacterName& row) {
    AddOnce(m_FamilyNames, row.familyName);
    AddOnce(m_FirstNames, row.firstName);
}

std::string RandomName::GetRandomName() const {
    // One check covers both lists, since `AddTDName` fills them together.
    if (m_FamilyNames.empty()) return {};
    const std::string family = Random::Pick(m_FamilyNames);
    return family + Random::Pick(m_FirstNames);
}

std::string RandomName::Shown(const std::string& name) const {
    for (const std::string& family : m_FamilyNames) {
        // One family name may begin another: with "Li" and "Lin", "Linfeng" is tried as "Li" and
        // "nfeng" first, and the search goes on if "nfeng" is no first name.
        if (!name.starts_with(family)) continue;
        const std::string first = name.substr(family.size());
        // A language that sets a blank between the two ends its family names with one.
        if (std::ranges::count(m_FirstNames, first) > 0) return Tr(family) + Tr(first);
    }
    return name;
}

void TDSectNameTable::CompleteRowAdd(const Row& row) {
    if (!EqualsIgnoreCase(row.familyName, "none")) AddOnce(m_FamilyNameList, row.familyName);
    if (!EqualsIgnoreCase(row.firstName, "none")) AddOnce(m_FirstList, row.firstName);
}

} // namespace Moxhaven::Game
