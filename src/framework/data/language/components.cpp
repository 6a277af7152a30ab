/*
 * Registers the translating component and sets the Text::translate hook, through which text
 * widgets reach the language table.
 */
#include "framework/data/language/components.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/text.h"
#include "framework/data/language/auto_translation.h"
#include "framework/data/language/language_table.h"

namespace Brask {

void RegisterLanguageComponents() {
    ComponentRegistry::Add<AutoTranslation>();
    Text::translate = &TDLanguageTable::Get;
}

} // namespace Brask
