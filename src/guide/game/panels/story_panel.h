// The box in which the mentor speaks.
#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/text.h"
#include "framework/ui/panels/abstract_anim_panel.h"
#include "game/model/game_namespace.h"

class Button;

namespace Moxhaven::Game {

class CircleShaderControl;

/// Types out texts one after another; a tap hurries the typing or goes on.
/// Opened with {language keys between commas, what to call at the end}.
class StoryPanel : public AbstractAnimPanel {
    COMPONENT(StoryPanel, AbstractAnimPanel)

public:
    void SkipStory() { StoryPanelOver(); }

protected:
    void OnPanelOpen(const Args& args) override;

private:
    void OnUIInit() override;
    void OnPanelHideComplete() override;
    void UpdateContent();
    void NextBtCallBack();
    void NextStory();
    void StoryPanelOver();

    Ref<Text> m_ContentText;
    Ref<Button> m_NextButton, m_SkipButton;

    std::vector<std::string> m_NowStoryIDList;
    size_t m_StoryIndex = 0;
    std::string m_Content;
    Tween m_TextTweener;
    Tween m_UpdateContentTweener; ///< The pause after a hurried text, which keeps a double tap from skipping it.
    Action StoryEndedCallBack;

    FIELDS(m_ContentText, m_NextButton, m_SkipButton)
};

/// The same over a spotlight on a point of the world, which is its first argument.
class StoryWithCircleMaskPanel : public StoryPanel {
    COMPONENT(StoryWithCircleMaskPanel, StoryPanel)

private:
    void OnPanelOpen(const Args& args) override;

    Ref<UiRect> m_TargetRect;
    Ref<CircleShaderControl> m_CircleShaderControl;

    FIELDS(m_TargetRect, m_CircleShaderControl)
};

/// A text whose wrapped lines never begin with a punctuation mark: the character before it moves down too.
class StoryPanel_SortText : public Text {
    COMPONENT(StoryPanel_SortText, Text)

private:
    void OnTextChanged() override;
    /// Where a line break has to go next, if anywhere.
    std::optional<int> FindBreak(const std::u32string& characters);

    bool m_IsSorting = false;
};

} // namespace Moxhaven::Game
