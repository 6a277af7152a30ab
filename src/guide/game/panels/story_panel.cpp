/*
 * Types out a list of texts and, after the last one or a skip, hides with an animation and calls
 * the caller back. A single button both hurries the typing and goes on, depending on which tween
 * is active. The variant with a mask first sets a spotlight on a point of the world, and the text
 * widget moves punctuation away from the start of wrapped lines.
 */
#include "guide/game/panels/story_panel.h"

#include "base/text.h"
#include "engine/ui/button.h"
#include "framework/data/language/language_table.h"
#include "framework/ui/tweens/tween_shortcuts.h"
#include "game/shell/widgets/circle_shader_control.h"
#include "guide/game/panels/spotlight_panels.h"

namespace Moxhaven::Game {
namespace {

bool IsMark(char32_t character) {
    constexpr std::u32string_view kMarkList = U"！!？?，,。.《》）)：:“‘、；;+-";
    return kMarkList.find(character) != std::u32string_view::npos;
}

} // namespace

void StoryPanel::OnUIInit() {
    Super::OnUIInit();
    m_NextButton->onClick.Add({this, &StoryPanel::NextBtCallBack});
    m_SkipButton->onClick.Add({this, &StoryPanel::StoryPanelOver});
}

void StoryPanel::OnPanelOpen(const Args& args) {
    AbstractAnimPanel::OnOpen(); // The last story may still be on its way out.
    m_NowStoryIDList = Words(args.Get<std::string>(0), ",");
    StoryEndedCallBack = args.Get<Action>(1);
    m_StoryIndex = 0;
    m_SkipButton->SetActive(false);
    // An empty list ends at once, as UpdateContent would have no key to read.
    m_NowStoryIDList.empty() ? StoryPanelOver() : UpdateContent();
}

void StoryPanel::UpdateContent() {
    m_TextTweener.Kill();
    m_Content = TDLanguageTable::Get(m_NowStoryIDList[m_StoryIndex]);
    m_ContentText->SetText("");
    m_TextTweener = TweenHelper::DoText(m_ContentText, m_Content, 0.03f).SetEase(Ease::Linear);
}

// The first tap also brings up the skip button. A tap during typing shows the whole text and
// starts a pause of half a second, in which taps do nothing; a tap after that goes on.
void StoryPanel::NextBtCallBack() {
    m_SkipButton->SetActive(true);
    if (m_UpdateContentTweener.IsActive()) return;
    if (!m_TextTweener.IsActive()) return NextStory();
    m_TextTweener.Kill();
    m_ContentText->SetText(m_Content);
    m_UpdateContentTweener = Tween::Wait(this, 0.5f);
}

void StoryPanel::NextStory() {
    ++m_StoryIndex < m_NowStoryIDList.size() ? UpdateContent() : StoryPanelOver();
}

void StoryPanel::StoryPanelOver() {
    HideSelfWithAnim();
    // Emptied before the call, so that a callback which opens another story can store a new one
    // without losing it.
    std::exchange(StoryEndedCallBack, nullptr)();
}

void StoryPanel::OnPanelHideComplete() {
    Super::OnPanelHideComplete();
    if (hasOpen()) CloseSelfPanel();
}

void StoryWithCircleMaskPanel::OnPanelOpen(const Args& args) {
    PlaceOverWorld(*m_TargetRect, args.Get<Vec3>(0));
    m_CircleShaderControl->Init(m_TargetRect);
    // The base expects the keys first, so {position, keys, end} is passed on as {keys, end}.
    StoryPanel::OnPanelOpen(args.From(1));
}

void StoryPanel_SortText::OnTextChanged() {
    // SetText below changes the text again; the flag turns that nested call away.
    if (std::exchange(m_IsSorting, true)) return;
    // Every round puts a break where there was none, so the rounds end.
    for (std::u32string characters = DecodeUtf8(text()); const std::optional<int> at = FindBreak(characters);) {
        SetText(EncodeUtf8(characters.insert(*at, 1, U'\n')));
    }
    m_IsSorting = false;
}

// If "abcd,ef" wraps before the comma, the starts are 0 and 4; the walk back stops at "d", and 3
// is returned, giving "abc" and "d,ef". A mark after a real line break stays. So does one where
// the walk reaches the start of the line above, since a break there would move nothing.
std::optional<int> StoryPanel_SortText::FindBreak(const std::u32string& characters) {
    const std::vector<int> starts = lineStarts();
    for (size_t line = 1; line < starts.size(); ++line) {
        int at = starts[line];
        if (at >= std::ssize(characters) || !IsMark(characters[at]) || characters[at - 1] == U'\n') continue;
        while (at > starts[line - 1] && IsMark(characters[at])) --at;
        if (at > starts[line - 1]) return at;
    }
    return std::nullopt;
}

} // namespace Moxhaven::Game
