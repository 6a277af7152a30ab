/*
 * Writes the table's text for m_Key into the Text widget on the same node, with its places filled
 * when a value was given. The static methods sweep the scene after a change of language, one for
 * texts and one for pictures.
 */
#include "framework/data/language/auto_translation.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/data/language/language_table.h"
#include "framework/runtime/core/log.h"

namespace Brask {

void AutoTranslation::SetKey(std::string key) {
    // m_Value stays as it was, so a new key is still filled with the value set earlier.
    m_Key = std::move(key);
    Translate();
}

void AutoTranslation::SetKeyValue(std::string key, Args value) {
    // Stored first, because SetKey translates at once.
    m_Value = std::move(value);
    SetKey(std::move(key));
}

void AutoTranslation::Translate() {
    const Ref<Text> widget = node().GetComponent<Text>();
    if (!widget) {
        Log::e("Not Find Text Componment On:" + node().name());
        return;
    }
    const std::string text = TDLanguageTable::Get(m_Key);
    widget->SetText(m_Value ? FillPlaces(text, *m_Value) : text);
}

void AutoTranslation::ReTranslationAll() {
    // Texts of layouts keep their keys; pictures have followed already, as the language was set.
    for (const Ref<Text>& text : Scene::FindComponents<Text>(true)) text->Translate();
    // Runs after the widgets' own keys, so where a node has both, this component's text is the one
    // that stays.
    for (const Ref<AutoTranslation>& translation : Scene::FindComponents<AutoTranslation>()) translation->Translate();
}

void AutoTranslation::FollowLanguageInPictures() {
    for (const Ref<Image>& image : Scene::FindComponents<Image>(true)) image->FollowLanguage();
    for (const Ref<SpriteRenderer>& sprite : Scene::FindComponents<SpriteRenderer>(true)) sprite->FollowLanguage();
}

} // namespace Brask
