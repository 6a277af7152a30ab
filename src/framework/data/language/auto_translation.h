// Shows the text of a language key in the text widget beside it, and again after the language has changed.
#pragma once

#include "base/args.h"
#include "engine/scene/component.h"

namespace Brask {

class AutoTranslation : public Component {
    COMPONENT(AutoTranslation, Component)

public:
    void SetKey(std::string key);
    /// `value` fills the places of the text.
    void SetKeyValue(std::string key, Args value);
    virtual void Translate();

    /// Reaches the active ones only, and every text of a layout and every picture, shown or not.
    static void ReTranslationAll();
    /// Gives every picture that carries words, in panels and in the world, the variant of the language of the moment.
    static void FollowLanguageInPictures();

private:
    void WhenCreated() override { Translate(); }

    std::string m_Key;
    std::optional<Args> m_Value;
    FIELDS(m_Key)
};

} // namespace Brask
