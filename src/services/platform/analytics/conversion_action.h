#pragma once

// Tells an advertising platform what its ads led to. The action names are in DataAnalysisDefine.

#include "framework/runtime/core/singleton.h"
#include "services/platform/bridges/java_values.h"

namespace Brask {

class IConversionActionInstance {
public:
    virtual ~IConversionActionInstance() = default;
    virtual void LogAction(const std::string& action) = 0;
    virtual void LogAction(const std::string& action, const Json& parameters) = 0;
};

class ConversionAction : public TSingleton<ConversionAction> {
public:
    void OnSingletonInit() override;
    void LogAction(const std::string& action) { instance().LogAction(action); }
    void LogAction(const std::string& action, const TextMap& parameters);

private:
    IConversionActionInstance& instance();

    std::unique_ptr<IConversionActionInstance> m_Instance;
};

/// The game's own conversion log.
class ConversionActionLog : public TSingleton<ConversionActionLog> {
public:
    void LogEvent(const std::string& name);
};

} // namespace Brask
