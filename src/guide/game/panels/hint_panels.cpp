/*
 * Runs the light hints: a hand that swings towards a button, a panel that calls one of its own
 * operations by name, a figure that types out its speech, and a caption at a given place. The hand
 * notes in the preferences that its button was pressed, and so stays away afterwards. The speech
 * goes round in a loop of typing, a short pause and a tap to continue, until the texts run out and
 * the caller's action is called.
 */
#include "guide/game/panels/hint_panels.h"

#include "base/numbers.h"
#include "engine/host/preferences.h"
#include "framework/data/language/language_table.h"
#include "framework/runtime/timing/timer.h"
#include "framework/ui/tweens/tween_shortcuts.h"

namespace Moxhaven::Game {

bool OptionalGuide::StartGuide(const std::string& Guidestring, Button& button) {
    if (!IsNeedGuide()) return false;
    m_GuideferbsString = "OptionalGuide" + Guidestring;
    IsInit = true;
    IsGuideOver = Preferences::GetInt(m_GuideferbsString) == 1;
    // Taken before the tween moves the hand, so that HideGuide can put it back; otherwise the next
    // start would swing from wherever it had stopped.
    StartVector3 = m_GuideHand->node().position();
    if (IsGuideOver) return false;

    SetActive(true);
    m_Tweener = Tween::Move(m_GuideHand->node(), m_GuideTarget->position(), 0.7f).SetLoops(-1, LoopType::Yoyo);
    m_GuideText->SetText(TDLanguageTable::Get(Guidestring));
    m_TargetBtn = &button;
    button.onClick.Add({this, &OptionalGuide::StopGuide});
    return true;
}

void OptionalGuide::StopGuide() {
    Preferences::SetInt(m_GuideferbsString, 1);
    PutAway();
}

// Unlike StopGuide, this writes no preference, and it clears IsInit, so IsNeedGuide lets the hint
// start again.
void OptionalGuide::HideGuide() {
    if (!node().activeSelf()) return;
    m_GuideHand->node().SetPosition(StartVector3);
    IsInit = false;
    PutAway();
}

void OptionalGuide::PutAway() {
    m_Tweener.Kill();
    SetActive(false);
    // Without this, a hint that is hidden and started again would leave its old handler on the
    // button.
    if (m_TargetBtn) m_TargetBtn->onClick.Remove({this, &OptionalGuide::StopGuide});
}

void WorldGuideClickPanel::OnPanelOpen(const Args& args) {
    if (!args.empty()) m_MethodName = args[0].ToString();
}

// A name other than these three does nothing.
void WorldGuideClickPanel::OnGuideBtnClick() {
    if (m_MethodName == "CloseSelfPanel") CloseSelfPanel();
    if (m_MethodName == "HideSelfPanel") HideSelfPanel();
    if (m_MethodName == "ShowSelfPanel") ShowSelfPanel();
}

void MyGuideTipsPanel::OnPanelOpen(const Args& args) {
    if (!args.empty()) m_StringArray = args[0].TryGet<std::vector<std::string>>().value_or(std::vector<std::string>());
    if (args.size() > 1) m_EndCallBack = args[1].TryGet<Action>().value_or(nullptr);
    if (args.size() > 2) m_Root->SetLocalPosition(args.Get<Vec3>(2));
    m_TextIndex = 0;
    m_NextImg->SetActive(false);
    ShowGuideImgByAnimate();
}

void MyGuideTipsPanel::ShowGuideImgByAnimate() {
    m_GuideManImg->SetAlpha(0);
    m_GuideTextBgImg->SetAlpha(0);
    m_GuideTips->SetText("");
    Tween::Sequence(this)
        .Append(Tween::Fade(*m_GuideManImg, 1, 0.2f))
        .AppendInterval(0.3f)
        .Append(Tween::Fade(*m_GuideTextBgImg, 1, 0.2f))
        .AppendCallback({this, &MyGuideTipsPanel::DoTypeWritingText});
}

void MyGuideTipsPanel::DoTypeWritingText() {
    // Past the last text the speech is over; an empty list gets here straight after the fade-in.
    if (m_TextIndex >= m_StringArray.size()) return OnEndBtnClick();
    m_TextTween.Kill();
    m_NextImg->SetActive(false);
    const Action typed{this, [this] { Timer::S().Post2Really({this, &MyGuideTipsPanel::OfferToContinue}, 0.5f); }};
    m_TextTween =
        TweenHelper::DoText(m_GuideTips, m_StringArray[m_TextIndex], 0.03f).SetEase(Ease::Linear).OnComplete(typed);
    // If no tween is running, nothing will report the end of the typing, and the speech would
    // stall on this text.
    if (!m_TextTween.IsActive()) typed();
}

void MyGuideTipsPanel::OfferToContinue() {
    m_IsCanContinueNext = true;
    m_NextImg->SetActive(true);
    if (!m_NextTween.IsActive())
        m_NextTween = Tween::MoveBy(m_NextImg->node(), {0.1f, 0}, 0.5f).SetLoops(-1, LoopType::Yoyo);
}

void MyGuideTipsPanel::TapContinue() {
    // The flag is used up by the tap, so each text can be left only once, and taps before
    // OfferToContinue are ignored.
    if (!std::exchange(m_IsCanContinueNext, false)) return;
    ++m_TextIndex;
    DoTypeWritingText();
}

void MyGuideTipsPanel::OnEndBtnClick() {
    CloseSelfPanel();
    m_EndCallBack();
}

void MyGuideTipsPanel::CompleteTextImmediately() {
    m_TextTween.Complete();
}

void NoMaskClickPanel::OnPanelOpen(const Args& args) {
    if (args.empty()) return;
    m_HintRect->SetAnchoredPosition({ParseFloat(args[0].ToString()), ParseFloat(args[1].ToString())});
    m_HintContent->SetText(TDLanguageTable::Get(args[2].ToString()));
}

} // namespace Moxhaven::Game
