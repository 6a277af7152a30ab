// The commands that need no node of the UI.
#pragma once

#include "guide/engine/guide_parts.h"

namespace Brask {

/// Finishes its step after some seconds of game time.
class DelayCommand : public AbstractGuideCommand {
public:
    void SetParam(const Args& pv) override;

private:
    void OnStart() override;
    void OnFinish(bool) override;

    int m_Timer = -1;
    float m_Delay = 0;
};

/// Keeps all input from the panels for as long as its step runs.
class EventPauseCommand : public AbstractGuideCommand {
    void OnStart() override;
    void OnFinish(bool) override;
};

/// Opens a panel and finishes its step. Parameters: the id enumeration's full name, and a member.
class OpenPanelCommand : public AbstractGuideCommand {
public:
    void SetParam(const Args& pv) override;

private:
    void OnStart() override;

    int m_UIID = -1;
};

/// Parameters: a sound, and whether its end finishes the step.
class PlayAudioCommand : public AbstractGuideCommand {
public:
    void SetParam(const Args& pv) override;

private:
    void OnStart() override;
    void OnFinish(bool) override;
    void OnAudioEnd();

    std::string m_AudioName;
    bool m_FinishStep = false;
    int m_AudioID = -1;
};

} // namespace Brask
