/*
 * Looks up its line in the language table on opening and shows it, with a mask if asked.
 */
#include "guide/game/optional/guide_words_panel.h"

#include "base/numbers.h"
#include "framework/data/language/language_table.h"
#include "guide/engine/guide_parts.h"

namespace Moxhaven::Game {

void GuideWordsPanel::OnPanelOpen(const Args& args) {
    if (args.empty()) return;
    m_DisText->SetText(TDLanguageTable::Get(TextAt(args, 1)));
    // A flag that cannot be parsed means no mask.
    if (TryParseBool(TextAt(args, 0)).value_or(false)) OpenMask();
}

} // namespace Moxhaven::Game
