/*
 * Chooses, as each ProbeManager is constructed, between a client that forwards to the Java SDK and
 * one that does nothing. Without Android, getReportStatus answers true whatever setReportStatus
 * was given.
 */
#include "services/platform/bridges/probe_manager.h"

#include "engine/bridge/android.h"

namespace Brask::Advertisers {
namespace {

class DummyProbeManager final : public IProbeManager {};

class ProbeManagerClient final : public IProbeManager {
public:
    void init() override { mProbeManager.Call("init", Android::CurrentActivity()); }
    bool getReportStatus() override { return mProbeManager.Call<bool>("getReportStatus"); }
    void setReportStatus(bool status) override { mProbeManager.Call("setReportStatus", status); }

private:
    // Fetched during construction, so this client may be made only where Android is present.
    const AndroidObject mProbeManager = Android::Class(ProbeManagerClassName).Call<AndroidObject>("getInstance");
};

std::unique_ptr<IProbeManager> ProbeManagerInstance() {
    if (Android::IsPresent()) return std::make_unique<ProbeManagerClient>();
    return std::make_unique<DummyProbeManager>();
}

} // namespace

ProbeManager::ProbeManager() : mClient(ProbeManagerInstance()) {}

} // namespace Brask::Advertisers
