#pragma once

#include "base/delegate.h"
#include "base/enum_names.h"
#include "base/fields.h"
#include "base/ref.h"
#include "framework/runtime/core/singleton.h"

#include <list>
#include <thread>

namespace Brask {

NAMED_ENUM(MailClientType, Microsoft, Google, CUSTOM)

/// The account from which feedback is sent. It ships empty.
struct MailConfig {
    static constexpr const char* MAIL_CONFIG_PATH = "Resources/Config/MailConfig";

    /// Null, with an error line, when the asset is missing.
    static MailConfig* S();
    // These throw when the asset is missing.
    static const std::string& mailSender() { return Require(S()).m_MailSender; }
    static const std::string& mailPWD() { return Require(S()).m_MailPWD; }
    static const std::string& mailReceiver() { return Require(S()).m_MailReceiver; }
    static int smtpPort() { return Require(S()).m_SmtpPort; }
    static bool enableSSL() { return Require(S()).m_EnableSSL; }
    static MailClientType mailClient() { return Require(S()).m_MailClient; }
    static const std::string& customSmtp() { return Require(S()).m_CustomSmtp; }
    /// The host that `m_MailClient` chooses; empty when none is set.
    static std::string smtpHost();

    std::string m_MailSender, m_MailPWD, m_MailReceiver;
    bool m_EnableSSL = true;
    int m_SmtpPort = 587;
    MailClientType m_MailClient = MailClientType::Microsoft;
    std::string m_CustomSmtp, m_MicrosoftSmtp, m_GoogleSmtp;
    FIELDS(m_MailSender, m_MailPWD, m_MailReceiver, m_EnableSSL, m_SmtpPort, m_MailClient, m_CustomSmtp,
           m_MicrosoftSmtp, m_GoogleSmtp)
};

/// Sends a player's feedback by e-mail.
class MailMgr : public TSingleton<MailMgr> {
public:
    static bool IsInputInvalid(std::string_view text);
    static bool IsMailConfValid();

    /// Returns at once. The outcome is logged in a later frame, and only a success runs `sentCallback`.
    void SendFeedbackMail(const std::string& name, const std::string& addr, const std::string& content,
                          const std::string& attachmentPath);
    /// Gives up every mail that is still under way.
    void Cancel();

    Action sentCallback;

private:
    using Senders = std::list<std::jthread>;

    /// `error` is empty after a success.
    void OnMailSendComplete(Senders::iterator sender, const std::string& error);

    Senders m_Senders;
};

} // namespace Brask
