#pragma once

// Text to and from the system's clipboard.

#include "engine/bridge/android.h"

namespace Brask {

class IClipBoard {
public:
    virtual ~IClipBoard() = default;
    virtual void SetText(const std::string& str) = 0;
    virtual std::string GetText() = 0;
};

/// Also tells the player that the text was copied.
class AndroidClipBoard final : public IClipBoard {
public:
    void SetText(const std::string& str) override;
    std::string GetText() override { return cb.Call<std::string>("getText"); }

private:
    AndroidObject cb = Android::Class(Android::CLIPBOARD_CLASS);
};

/// For tools that run without the phone's stand-ins.
class EditorClipBoard final : public IClipBoard {
public:
    void SetText(const std::string& str) override;
    std::string GetText() override;
};

namespace UniClipboard {

/// Android's, made on first use.
IClipBoard& board();
inline void SetText(const std::string& str) {
    board().SetText(str);
}
inline std::string GetText() {
    return board().GetText();
}

} // namespace UniClipboard
} // namespace Brask
