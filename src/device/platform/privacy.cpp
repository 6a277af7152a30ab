/*
 * Shows the consent dialog and the agreement pages as overlays, and tells the game's listener
 * which button was pressed. The game constructs the helper, sets the listener and calls
 * "showDialog" on the object from "getPrivacyHelper". An agreement opened from the dialog lies
 * over it, so closing the page leads back to the choice.
 */
#include "device/overlay.h"
#include "device/platform/platform_sdks.h"
#include "device/stand_in.h"
#include "engine/host/application.h"

namespace Device {
namespace {

void ShowAgreement(const char* templateName) {
    Overlay& page = Overlay::Show(templateName);
    page.onBack = {&page, &Overlay::Close};
    page.OnClick("Close", page.onBack);
}

void ShowDialog(const AndroidObject& listener) {
    Overlay& dialog = Overlay::Show("ConsentDialog");
    dialog.OnClick("UserAgreement", [] { ShowAgreement("UserAgreement"); });
    dialog.OnClick("PrivacyPolicy", [] { ShowAgreement("PrivacyPolicy"); });
    dialog.OnClick("Agree", [&dialog, listener] {
        dialog.Close();
        Answer(listener, "onAgree");
    });
    dialog.OnClick("Disagree", [&dialog, listener] {
        dialog.Close();
        Answer(listener, "onDisagree");
        // Posted after "onDisagree", so that the listener hears of the refusal before the program
        // ends.
        Android::Post(Application::Quit);
    });
}

AndroidObject NewHelper(const String& className) {
    // Held through a pointer because the privacy object is built before "setListener" is called.
    // "showDialog" reads it when called, and an open dialog keeps the listener it was opened with.
    const auto listener = std::make_shared<AndroidObject>();
    const AndroidObject privacy = AndroidObject::Implement("Privacy")
                                      .On("showDialog", [listener] { ShowDialog(*listener); })
                                      .On("jumpToUserAgreement", [] { ShowAgreement("UserAgreement"); })
                                      .On("jumpToPrivacyPolicy", [] { ShowAgreement("PrivacyPolicy"); })
                                      .On("jumpToTopUpAgreement", [] { ShowAgreement("TopUpAgreement"); })
                                      .On("jumpToServiceAgreement", [] { ShowAgreement("ServiceAgreement"); });
    return AndroidObject::Implement(className)
        .On("setListener", [listener](const AndroidObject& given) { *listener = given; })
        .On("getPrivacyHelper", [privacy] { return privacy; });
}

} // namespace

void InstallPrivacy() {
    const String className = String(Application::IDENTIFIER) + ".PrivacyHelper";
    Android::Define(className).On(Android::CONSTRUCTOR, [className] { return NewHelper(className); });
}

} // namespace Device
