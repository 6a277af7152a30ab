/*
 * Sends one mail with libcurl, blocking until it is handed over, fails or is stopped. Send checks
 * the account and header values before it creates any handle, builds the message as MIME parts,
 * and then runs the transfer. Every failure it detects, a stop included, leaves as an exception,
 * and the handles and lists free themselves.
 */
#include "engine/net/smtp.h"

#include "base/files.h"
#include "base/text.h"
#include "engine/net/http.h"
#include "engine/net/internet_date.h"

#include <curl/curl.h>

#include <memory>

namespace Smtp {
namespace {

constexpr int IMPLICIT_TLS_PORT = 465;
constexpr long CONNECT_SECONDS = 10, TOTAL_SECONDS = 100;

using Lines = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

/// A line break would let a value add headers or commands of its own.
Lines LinesOf(std::initializer_list<std::string> lines) {
    Lines list(nullptr, curl_slist_free_all);
    for (const std::string& line : lines) {
        if (line.find_first_of("\r\n") != std::string::npos)
            throw std::invalid_argument("A mail header holds a line break");
        // The append returns the head of the list, so ownership passes through it and back.
        list.reset(curl_slist_append(list.release(), line.c_str()));
    }
    return list;
}

/// In Base64, so that no line is too long or begins with a dot.
curl_mimepart* AddPart(curl_mime* mime, std::string_view bytes, const char* type) {
    curl_mimepart* part = curl_mime_addpart(mime);
    // Curl copies the bytes, so a temporary, such as the attachment just read, may go once the
    // part is made.
    curl_mime_data(part, bytes.data(), bytes.size());
    curl_mime_type(part, type);
    curl_mime_encoder(part, "base64");
    return part;
}

void AddContent(curl_mime* mime, const Mail& mail) {
    AddPart(mime, mail.body, "text/plain; charset=utf-8");
    if (mail.attachmentPath.empty()) return;
    curl_mimepart* part = AddPart(mime, Files::Read(mail.attachmentPath), "application/octet-stream");
    std::string name = std::filesystem::path(mail.attachmentPath).filename();
    // A file name may legally hold line breaks on some systems, so they are dropped here, where
    // LinesOf would refuse the mail.
    std::erase_if(name, [](char c) { return c == '\r' || c == '\n'; });
    curl_mime_filename(part, name.c_str());
}

int IsStopped(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // Curl calls this regularly during the transfer, and a result other than 0 aborts it.
    return static_cast<const std::stop_token*>(stop)->stop_requested();
}

} // namespace

void Send(const Account& account, const Mail& mail, const std::stop_token& stop) {
    if (Trim(account.host).empty()) throw std::invalid_argument("No SMTP host is set");
    // On this port TLS starts with the connection. On another port, such as 587, the connection
    // starts plain and must upgrade before the login, or CURLUSESSL_ALL makes it fail.
    const bool startsInTls = account.useTls && account.port == IMPLICIT_TLS_PORT;
    const std::string url = (startsInTls ? "smtps://" : "smtp://") + account.host + ":" + std::to_string(account.port);
    const std::string roots = Http::trustedRoots();
    // The receiver also goes into an SMTP command, so it passes the same line break check.
    const Lines receivers = LinesOf({mail.receiver});
    const Lines headers = LinesOf({"From: \"" + mail.senderName + "\" <" + account.user + ">", "To: " + mail.receiver,
                                   "Subject: " + mail.subject, "Date: " + InternetDate::ToText(mail.utcDate)});

    // Declared after the lists and before the MIME data, so the message is freed first, then the
    // handle, then the lists it points to.
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(curl_easy_init(), curl_easy_cleanup);
    const std::unique_ptr<curl_mime, decltype(&curl_mime_free)> mime(curl_mime_init(easy.get()), curl_mime_free);
    AddContent(mime.get(), mail);

    // Curl reads the value as a C variadic argument, so its type must be exact: numbers are passed
    // as long, hence 1L and the casts.
    const auto set = [&easy](CURLoption option, auto value) { curl_easy_setopt(easy.get(), option, value); };
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_USE_SSL, static_cast<long>(account.useTls ? CURLUSESSL_ALL : CURLUSESSL_NONE));
    if (!roots.empty()) set(CURLOPT_CAINFO, roots.c_str());
    set(CURLOPT_USERNAME, account.user.c_str());
    set(CURLOPT_PASSWORD, account.password.c_str());
    set(CURLOPT_MAIL_FROM, account.user.c_str());
    set(CURLOPT_MAIL_RCPT, receivers.get());
    set(CURLOPT_HTTPHEADER, headers.get());
    set(CURLOPT_MIMEPOST, mime.get());
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_CONNECTTIMEOUT, CONNECT_SECONDS);
    set(CURLOPT_TIMEOUT, TOTAL_SECONDS);
    set(CURLOPT_NOPROGRESS, 0L);
    set(CURLOPT_XFERINFOFUNCTION, &IsStopped);
    set(CURLOPT_XFERINFODATA, &stop);

    const CURLcode outcome = curl_easy_perform(easy.get());
    // A stop arrives here as well, as curl's text for an aborted callback.
    if (outcome != CURLE_OK) throw std::runtime_error(curl_easy_strerror(outcome));
}

} // namespace Smtp
