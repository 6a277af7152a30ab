// The conditions that any game's guides can wait for.
#pragma once

#include "framework/runtime/events/engine_event_id.h"
#include "guide/engine/guide_parts.h"

namespace Brask {

/// Always ready.
class EmptyTrigger : public ITrigger {
public:
    bool isReady() override { return true; }
    void Start(Action listener) override { listener(); }
    void Stop() override {}
};

/// Calls back at every arrival of one event; by default, at every re-sort of the panels.
class ListeningTrigger : public ITrigger {
public:
    void Start(Action listener) override;
    void Stop() override;

protected:
    virtual void OnEvent() { m_Listener(); }

    int m_EventID = static_cast<int>(EngineEventID::OnPanelUpdate);

private:
    Action m_Listener;
};

/// Ready for good once its event has arrived. Parameters: the enumeration's full name, and a member.
class EventTrigger : public ListeningTrigger {
public:
    EventTrigger() { m_EventID = -1; }

    void SetParam(const Args& param) override;
    bool isReady() override { return m_IsReady; }

private:
    void OnEvent() override;

    bool m_IsReady = false;
};

/// Ready while the panel of that name is the top one, the guide's own overlays aside.
class TopPanelTrigger : public ListeningTrigger {
public:
    void SetParam(const Args& param) override;
    bool isReady() override;

private:
    int m_UIID = -1;
};

/// Ready while its finder finds nothing.
class UINodeInvisibleTrigger : public ListeningTrigger {
public:
    void SetParam(const Args& param) override { m_Finder = FinderAt(param, 0); }
    bool isReady() override { return !m_Finder || !m_Finder->FindNode(); }

private:
    Ref<IUINodeFinder> m_Finder;
};

/// Ready while its finder finds a node.
class UINodeVisibleTrigger : public UINodeInvisibleTrigger {
public:
    bool isReady() override { return !UINodeInvisibleTrigger::isReady(); }
    void Start(Action listener) override;
};

} // namespace Brask
