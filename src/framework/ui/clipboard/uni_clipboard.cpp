/*
 * Carries text to and from the clipboard: UniClipboard's functions go to one shared Android board,
 * while the editor's board passes the text to Application.
 */
#include "framework/ui/clipboard/uni_clipboard.h"

#include "base/console.h"
#include "engine/host/application.h"
#include "framework/data/language/tr.h"
#include "framework/runtime/core/singleton.h"
#include "framework/ui/messages/float_message.h"

namespace Brask {

void AndroidClipBoard::SetText(const std::string& str) {
    FloatMessage::S().ShowMsg(Tr("已复制"));
    cb.Call("setText", str);
}

void EditorClipBoard::SetText(const std::string& str) {
    Console::Info("Copied: " + str);
    Application::SetClipboard(str);
}

std::string EditorClipBoard::GetText() {
    return Application::clipboard();
}

IClipBoard& UniClipboard::board() {
    // Local to the function, so other code reaches the shared board through board().
    struct Kept : TSingleton<Kept> {
        AndroidClipBoard board;
    };
    return Kept::S().board;
}

} // namespace Brask
