#pragma once

#include "services/ads/handlers/ad_handler.h"

namespace Brask {

class AdFullScreenInterface;

/// One network's units in one interface. On a fixed tick it loads the most valuable idle one, unless that could not
/// improve on what is loaded already.
class AdWaterfall : public Object {
public:
    AdWaterfall(AdFullScreenInterface& adInterface, IAdAdapter& adapter)
        : m_AdInterface(adInterface), m_AdAdapter(adapter) {}

    IAdAdapter& adAdapter() const { return m_AdAdapter; }
    void AddAdHandler(AdHandler& handler) { m_AdHandler.push_back(&handler); }
    void Rebuild() { std::ranges::stable_sort(m_AdHandler, AdHandlerSorter); }
    /// Starts the tick, which first comes one period later and never stops.
    void PreLoadAd();

private:
    void DoPreLoadWork();
    AdHandler* FindCandidate() const;

    AdFullScreenInterface& m_AdInterface;
    IAdAdapter& m_AdAdapter;
    AdHandlerList m_AdHandler;
    int m_ReloadTimer = -1;
};

} // namespace Brask
