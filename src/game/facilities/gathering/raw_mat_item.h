#pragma once

#include "base/args.h"
#include "base/date_time.h"
#include "game/facilities/work/bubble_view.h"
#include "game/model/facility_types.h"

namespace Moxhaven::Game {

class CharacterController;
struct WorkConfigItem;

/// A place where disciples fetch one raw material. When ready it shows a bubble; a tap sends a disciple, and so does
/// the place itself when it has waited long enough.
class RawMatItem : public Component {
    COMPONENT(RawMatItem, Component)

public:
    void OnInit();
    /// About once a second.
    void Refresh();
    void OnClicked();

    Vec3 GetRandomCollectPos() const;
    /// Where those who fetch it stand at work.
    const std::vector<Ref<Node>>& collectPlaces() const { return collectPos; }
    /// Whether somebody is collecting here.
    void SetCharacterSelected(bool selected) { m_IsCharacterCollected = selected; }
    void HideBubble() { bubble->SetActive(false); }
    void ResetData() { m_IsCharacterCollected = m_IsWorking = false; }

    CollectedObjType collectedObjType = CollectedObjType::None;

private:
    void RegisterEvents();
    void HandleEvent(int key, const Args& param);
    bool CheckUnlocked() const;
    void ShowBubble();
    bool MaySendByItself() const;
    void AutoSelectCharacter();
    /// Null when nobody is idle.
    Ref<CharacterController> SelectIdleCharacterToCollectRes(bool manual);
    void PostponeByWorkTime();
    double SecondsSinceStamp() const;

    std::vector<Ref<Node>> collectPos;
    Ref<Node> bubble;
    const WorkConfigItem* m_WorkConfigItem = nullptr;
    /// What both the next bubble and the automatic send are counted from.
    DateTime m_LastShowBubbleTime;
    /// Only a disciple who was sent in this run counts as working.
    bool m_IsCharacterCollected = false, m_IsWorking = false;

    FIELDS(collectedObjType, collectPos, bubble)
};

class RawMatBubbleView : public BubbleViewOf<RawMatItem, 100> {
    COMPONENT(RawMatBubbleView, BubbleView)
};

} // namespace Moxhaven::Game
