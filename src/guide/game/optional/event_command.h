// Finishes its step at the first of several events. Parameters: pairs of an enumeration's full name and a member.
#pragma once

#include "game/model/game_namespace.h"
#include "guide/engine/guide_parts.h"

namespace Moxhaven::Game {

class EventCommand : public AbstractGuideCommand {
public:
    void SetParam(const Args& pv) override;

protected:
    virtual void HandleEvent(int key, const Args& param);

private:
    void OnStart() override;
    void OnFinish(bool) override;

    std::vector<int> m_EventList;
};

} // namespace Moxhaven::Game
