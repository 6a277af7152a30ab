// Short texts that rise over everything else and fade: `FloatMessage::S().ShowMsg(text)`.
#pragma once

#include "framework/runtime/core/singleton.h"

#include <optional>
#include <string>

namespace Brask {

class FloatMessage : public TSingleton<FloatMessage> {
public:
    void ShowMsg(const std::optional<std::string>& msg);
    void ShowLightMsg(const std::optional<std::string>& msg);
};

/// Shows one text at a time: a new one replaces the last.
class MyFloatMessage : public TSingleton<MyFloatMessage> {
public:
    void ShowMsg(const std::optional<std::string>& msg);
};

} // namespace Brask
