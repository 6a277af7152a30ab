/*
 * Sends each feedback mail on a thread of its own and brings the outcome back through Scene::Post.
 * SendFeedbackMail adds a thread to m_Senders, Cancel asks the threads to stop, and
 * OnMailSendComplete removes its entry and reports. The worker never touches the list itself,
 * which is why the list has no lock. The account comes from MailConfig, an asset that is loaded at
 * first use and then shared.
 */
#include "services/platform/mail/mail_mgr.h"

#include "base/text.h"
#include "base/wall_clock.h"
#include "engine/assets/assets.h"
#include "engine/assets/data_asset.h"
#include "engine/host/application.h"
#include "engine/net/smtp.h"
#include "engine/scene/scene.h"
#include "framework/runtime/core/log.h"

namespace Brask {
namespace {

Smtp::Account GetSmtpClient() {
    return {MailConfig::smtpHost(), MailConfig::smtpPort(), MailConfig::enableSSL(), MailConfig::mailSender(),
            MailConfig::mailPWD()};
}

/// What went wrong; empty when nothing did.
std::string TrySend(const Smtp::Account& account, const Smtp::Mail& mail, const std::stop_token& stop) {
    // An exception that left the thread's function would end the program, so it becomes a text
    // here.
    try {
        Smtp::Send(account, mail, stop);
        return {};
    } catch (const std::exception& error) {
        return error.what();
    }
}

} // namespace

MailConfig* MailConfig::S() {
    static std::shared_ptr<MailConfig> instance;
    // Only a successful load is kept. After a failure the next call tries again and logs again.
    if (instance) return instance.get();
    // Built-in assets are named without the leading folder: "Resources/Config/MailConfig" is
    // looked up as "Config/MailConfig".
    instance = CopyOf<MailConfig>(Assets::BuiltIn(ReplaceAll(MAIL_CONFIG_PATH, "Resources/", "")));
    if (!instance) Log::e("Not Find Mail Config File.");
    // A reset frees the copy, so pointers from S() must not be kept across it.
    Singletons::AtReset([] { instance.reset(); });
    return instance.get();
}

std::string MailConfig::smtpHost() {
    switch (mailClient()) {
    case MailClientType::Microsoft: return S()->m_MicrosoftSmtp;
    case MailClientType::Google: return S()->m_GoogleSmtp;
    case MailClientType::CUSTOM: return customSmtp();
    }
    return {};
}

bool MailMgr::IsInputInvalid(std::string_view text) {
    return Trim(text).empty();
}

bool MailMgr::IsMailConfValid() {
    const MailConfig* config = MailConfig::S();
    // A field of blanks counts as missing, because IsInputInvalid trims before it looks.
    if (config && std::ranges::none_of(std::array{config->m_MailSender, config->m_MailPWD, config->m_MailReceiver},
                                       IsInputInvalid))
        return true;
    Log::e("MailConfig info missing.");
    return false;
}

void MailMgr::SendFeedbackMail(const std::string& name, const std::string& addr, const std::string& content,
                               const std::string& attachmentPath) {
    if (!IsMailConfValid()) return;
    const std::string title = Concat("Feedback from ", Application::PRODUCT_NAME);
    const Smtp::Account account = GetSmtpClient();
    const Smtp::Mail mail{title,          MailConfig::mailReceiver(),
                          title,          "Name: " + name + "\nEmail: " + addr + "\n\nFeedback\n\n" + content,
                          attachmentPath, WallClock::UtcNow()};

    // The empty entry comes first so that the thread can carry its own iterator. A list keeps that
    // iterator valid while other mails come and go.
    const auto sender = m_Senders.emplace(m_Senders.end());
    const Delegate<void(Senders::iterator, const std::string&)> complete{this, &MailMgr::OnMailSendComplete};
    *sender = std::jthread([=](const std::stop_token& stop) {
        // TrySend runs in the capture, on the worker thread; only the call of `complete` is
        // posted.
        Scene::Post([=, error = TrySend(account, mail, stop)] { complete(sender, error); });
    });
}

void MailMgr::Cancel() {
    // This only asks. Each entry stays in the list until its own completion erases it.
    for (std::jthread& sender : m_Senders) sender.request_stop();
}

void MailMgr::OnMailSendComplete(Senders::iterator sender, const std::string& error) {
    // Must be read before the erase destroys the thread. A mail that went out despite a late stop
    // has no error and still counts as sent.
    const bool wasCancelled = !error.empty() && sender->get_stop_token().stop_requested();
    // Destroying a jthread joins it; the wait is short because posting was its last step.
    m_Senders.erase(sender);
    if (wasCancelled) return Log::i("Mail sending was cancelled");
    if (!error.empty()) return Log::e("Mail Error: " + error);
    Log::i("Mail sent!");
    sentCallback();
}

} // namespace Brask
