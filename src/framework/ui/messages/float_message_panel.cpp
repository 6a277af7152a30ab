/*
 * Plays short texts that rise and then fade. FloatMessagePanel gives each text its own pooled
 * item, queues those that come too soon after the last, and closes itself when nothing waits or
 * moves. MyFloatMessagePanel has a single label and one reusable sequence, which each new text
 * restarts. Both set themselves up at the first text.
 */
#include "framework/ui/messages/float_message_panel.h"

#include "engine/ui/canvas.h"
#include "engine/ui/widgets.h"
#include "framework/runtime/pools/scene_node_pool_mgr.h"

namespace Brask {

void FloatMessageItem::SetFloatMsg(const FloatMsg& msg) {
    m_Text->SetText(msg.message);
}

void FloatMessagePanel::InitFloatMessage() {
    // A text may arrive before the panel is first shown, and must not be lost when it is.
    if (m_SceneNodePool) return;
    m_SceneNodePool = SceneNodePoolMgr::S().CreatePool("FloatMessagePool", m_Blueprint, -1, 5, &UIPoolStrategy::S());
    m_Blueprint->SetActive(false);
    m_InitColor = m_Blueprint->GetComponentInChildren<Text>()->color();
}

void FloatMessagePanel::OnPanelOpen(const Args& args) {
    if (!args.empty() && args[0].Is<std::string>()) PlayFloatMessage(args.Get<std::string>(0));
}

void FloatMessagePanel::BeforDestroy() {
    Super::BeforDestroy();
    if (m_SceneNodePool) std::exchange(m_SceneNodePool, nullptr)->RemoveAllObject(true, false);
}

void FloatMessagePanel::PlayFloatMessage(const std::string& msg) {
    if (MonoSingleton::isApplicationQuit()) return;
    InitFloatMessage();
    if (CheckIsShowAble()) return ShowMsg({msg});
    m_MsgList.push_back({msg});
}

void FloatMessagePanel::EachFrame() {
    // Texts queued before the panel has opened wait here, and the panel cannot close itself before
    // then.
    if (!hasOpen()) return;
    if (m_MsgList.empty()) {
        if (m_AnimItemCount == 0) CloseSelfPanel();
    } else if (CheckIsShowAble()) {
        // Taken from the back, so the newest waiting text is shown first.
        ShowMsg(m_MsgList.back());
        m_MsgList.pop_back();
    }
}

bool FloatMessagePanel::CheckIsShowAble() const {
    return Time::realtimeSinceStartup() - m_LastSendTime > m_SendOffsetTime;
}

void FloatMessagePanel::ShowMsg(const FloatMsg& msg) {
    const Ref<Node> item = m_SceneNodePool->Allocate();
    // If the pool gives no item, the text is dropped and the count stays as it was.
    if (!item) return;
    // Matched by the decrement in FadeOut; until then the count keeps EachFrame from closing the
    // panel.
    ++m_AnimItemCount;
    m_LastSendTime = Time::realtimeSinceStartup();

    item->SetActive(true);
    item->GetComponentInChildren<FloatMessageItem>()->SetFloatMsg(msg);
    item->SetParent(m_Root, Keep::Local);
    item->SetLocalPosition(m_StartPos);
    // The first image is the backing's dark halo; those inside it keep their colours, faded only by an earlier use.
    const std::vector<Ref<Image>> images = item->GetComponentsInChildren<Image>();
    for (const Ref<Image>& image : images) image->SetAlpha(1);
    if (!images.empty()) images.front()->SetColor({0, 0, 0, 0.6f});
    // Undoes the fade that the item's last use left on the text.
    item->GetComponentInChildren<Text>()->SetColor(m_InitColor);
    Tween::LocalMove(*item, m_EndPos, m_AnimTime).SetEase(Ease::Linear).OnComplete({this, [this, item] {
                                                                                        FadeOut(*item);
                                                                                    }});
}

// Begins when the rise is over, so an item is in use for twice m_AnimTime before it returns to the
// pool.
void FloatMessagePanel::FadeOut(Node& item) {
    for (const Ref<Image>& image : item.GetComponentsInChildren<Image>()) Tween::Fade(*image, 0, m_AnimTime);
    const auto recycle = [this, &item] {
        m_SceneNodePool->Recycle(&item);
        --m_AnimItemCount;
    };
    Tween::Fade(*item.GetComponentInChildren<Text>(), 0, m_AnimTime).OnComplete({this, recycle});
}

void MyFloatMessagePanel::InitFloatMessage() {
    // The label doubles as the sign that setup is done, so the sequence is built once.
    if (m_ValueText) return;
    m_ValueText = m_Blueprint->GetComponentInChildren<Text>();
    m_Blueprint->SetActive(false);

    CanvasGroup& group = *m_Blueprint->GetOrAddComponent<CanvasGroup>();
    const Tween rise = Tween::LocalMove(*m_Blueprint, m_EndPos, m_AnimTime).SetEase(Ease::Linear);
    const Tween fade = Tween::Value(&group, 1.0f, 0.0f, m_AnimTime, [&group](float alpha) { group.alpha = alpha; });
    // Without SetAutoKill(false) the sequence would be gone after its first run and could not be
    // restarted. It is paused so that only PlayFloatMessage sets it off.
    m_Sequence = Tween::Sequence(this).Append(rise).Append(fade.SetEase(Ease::Linear)).SetAutoKill(false).Pause();
}

void MyFloatMessagePanel::PlayFloatMessage(const std::string& msg) {
    if (MonoSingleton::isApplicationQuit()) return;
    InitFloatMessage();
    m_Blueprint->SetActive(true);
    // An earlier run may have left the group transparent, and the sequence does not touch alpha
    // until the rise is over.
    m_Blueprint->GetComponent<CanvasGroup>()->alpha = 1;
    m_ValueText->SetText(msg);
    m_Sequence.Restart();
}

} // namespace Brask
