#pragma once

// Digests, ciphers and the text forms of binary data. Bytes travel as std::string, and every failure throws.

#include <string>
#include <string_view>

namespace Crypto {

enum class Digest { Md5, Sha1, Sha256, Sha384, Sha512 };

/// Block ciphers, all padded as in PKCS #7.
enum class Cipher { Aes128Cbc, Aes128Ecb, Aes256Cbc, DesCbc };

std::string Hash(Digest digest, std::string_view bytes);
std::string Hmac(Digest digest, std::string_view key, std::string_view bytes);

/// The key and the IV must have exactly the cipher's sizes; ECB takes no IV.
std::string Encrypt(Cipher cipher, std::string_view key, std::string_view iv, std::string_view bytes);
std::string Decrypt(Cipher cipher, std::string_view key, std::string_view iv, std::string_view bytes);

std::string ToBase64(std::string_view bytes);
/// White space is skipped; anything else that is not padded Base64 throws.
std::string FromBase64(std::string_view text);

/// Two upper-case digits a byte.
std::string ToHex(std::string_view bytes);
std::string FromHex(std::string_view text);

} // namespace Crypto
