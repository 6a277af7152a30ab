#pragma once

// What every SDK adapter shares: its record in the configuration, and its contract.
// `ClassRegistry<ISDKAdapter>` makes an adapter from the name that its record gives.

#include "base/fields.h"
#include "base/object.h"

#include <string>

namespace Brask {

struct SDKConfig;

struct SDKAdapterConfig {
    virtual ~SDKAdapterConfig() = default;
    /// "Brask." and the class of the adapter that this record configures.
    virtual std::string adapterClassName() const { return {}; }

    bool isEnable = true;
    bool isDebugMode = false;
    int priority = 1;
    FIELDS(isEnable, isDebugMode, priority)
};

class ISDKAdapter {
public:
    virtual ~ISDKAdapter() = default;
    virtual int GetPriorityScore() const = 0;
    /// True when the adapter is ready. `adapterConfig` is one of `config`'s records, or null.
    virtual bool InitWithConfig(const SDKConfig& config, const SDKAdapterConfig* adapterConfig) = 0;
};

class AbstractSDKAdapter : public Object, public ISDKAdapter {
public:
    int GetPriorityScore() const override { return m_AdapterConfig ? m_AdapterConfig->priority : 0; }
    bool InitWithConfig(const SDKConfig& config, const SDKAdapterConfig* adapterConfig) override {
        m_AdapterConfig = adapterConfig;
        return DoAdapterInit(config, adapterConfig);
    }

protected:
    virtual bool DoAdapterInit(const SDKConfig&, const SDKAdapterConfig*) { return true; }

private:
    const SDKAdapterConfig* m_AdapterConfig = nullptr;
};

} // namespace Brask
