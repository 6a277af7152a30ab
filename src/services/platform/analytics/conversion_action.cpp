/*
 * Passes conversion actions to Java classes. `ConversionAction` goes through an interface whose
 * Android implementation it creates when first needed, while `ConversionActionLog` calls its own
 * Java class directly.
 */
#include "services/platform/analytics/conversion_action.h"

#include "engine/bridge/android.h"
#include "framework/runtime/core/log.h"

namespace Brask {
namespace {

class ConversionActionInstance_Android final : public IConversionActionInstance {
    void LogAction(const std::string& action) override { m_Class.Call("LogAction", action); }
    void LogAction(const std::string& action, const Json& parameters) override {
        m_Class.Call("LogAction", action, JavaValues::AndroidJavaJsonObject(parameters));
    }

    // Looked up once, when the object is made, and reused for each action.
    const AndroidObject m_Class = Android::Class("com.kelvad.conversion.ConversionAction");
};

} // namespace

void ConversionAction::OnSingletonInit() {
    Log::i("Init[ConversionAction]");
}

void ConversionAction::LogAction(const std::string& action, const TextMap& parameters) {
    Json object = Json::Object();
    // Values go in as JSON strings, so a number given as "5" stays text.
    for (const auto& [key, value] : parameters) object.Set(key, value);
    instance().LogAction(action, object);
}

IConversionActionInstance& ConversionAction::instance() {
    // Created by the first action, not by `OnSingletonInit`, which only logs.
    if (!m_Instance) m_Instance = std::make_unique<ConversionActionInstance_Android>();
    return *m_Instance;
}

void ConversionActionLog::LogEvent(const std::string& name) {
    Android::Class("com.moxhaven.sdk.ConversionLog").Call("LogEvent", name);
    Log::i(name);
}

} // namespace Brask
