#pragma once

// Sends one e-mail. With TLS the server's certificate is verified as for HTTP, and nothing is ever sent in the clear.

#include "base/date_time.h"

#include <stop_token>
#include <string>

namespace Smtp {

struct Account {
    std::string host;
    int port = 587;
    bool useTls = true;
    /// The user name is also the sender's address.
    std::string user, password;
};

struct Mail {
    std::string senderName, receiver, subject;
    /// Plain UTF-8 text.
    std::string body;
    /// Empty for none.
    std::string attachmentPath;
    DateTime utcDate;
};

/// Blocks until the server has taken the mail. Throws when it has not, and within a second of `stop`.
void Send(const Account& account, const Mail& mail, const std::stop_token& stop = {});

} // namespace Smtp
