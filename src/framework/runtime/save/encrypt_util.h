#pragma once

// Ciphers, digests and encodings over UTF-8 texts. Hexadecimal results are upper-case; bytes travel as std::string.

#include "base/crypto/crypto.h"

#include <optional>

namespace Brask::EncryptUtil {

/// The save files' cipher: Base64 of AES-128-CBC, with key and IV derived by `FormatByte`.
std::string AesStr(std::string_view value, std::string_view keyVal, std::string_view ivVal);
std::string UnAesStr(std::string_view value, std::string_view keyVal, std::string_view ivVal);
/// The first 16 characters of the text's Base64, upper-cased. A text under 10 bytes throws.
std::string FormatByte(std::string_view strVal);

/// AES-256-CBC, with key and IV padded with spaces or cut to size.
std::string AesByte(std::string_view data, std::string_view keyVal, std::string_view ivVal);
std::string UnAesByte(std::string_view data, std::string_view keyVal, std::string_view ivVal);

/// Hexadecimal AES-128-ECB, with the key padded with zeros or cut to size. That mode makes no use of the IV.
std::string AesStr_EPHU(std::string_view text, std::string_view key, std::string_view iv);
std::string UnAesStr_EPHU(std::string_view data, std::string_view keyVal, std::string_view iv);

/// DES-CBC, written as "0A-1B-2C". A failure gives an error text instead of throwing.
std::string Des(std::string_view value, std::string_view keyVal, std::string_view ivVal);
std::string UnDes(std::string_view value, std::string_view keyVal, std::string_view ivVal);

inline std::string Base64(std::string_view value) {
    return Crypto::ToBase64(value);
}
inline std::string UnBase64(std::string_view value) {
    return Crypto::FromBase64(value);
}
/// An encoding, not a cipher, despite the names.
inline std::string Base64Encrypt(std::string_view value) {
    return Base64(value);
}
inline std::string Base64Decrypt(std::string_view ciphervalue) {
    return UnBase64(ciphervalue);
}

std::string HashAlgorithmBase(Crypto::Digest algorithm, std::string_view source);
std::string Md532(std::string_view value, std::optional<std::string_view> salt = {});
inline std::string Sha1(std::string_view value) {
    return HashAlgorithmBase(Crypto::Digest::Sha1, value);
}
inline std::string Sha256(std::string_view value) {
    return HashAlgorithmBase(Crypto::Digest::Sha256, value);
}
inline std::string Sha512(std::string_view value) {
    return HashAlgorithmBase(Crypto::Digest::Sha512, value);
}

std::string HmacMd5(std::string_view value, std::string_view keyVal);
std::string HmacSha1(std::string_view value, std::string_view keyVal);
std::string HmacSha256(std::string_view value, std::string_view keyVal);
std::string HmacSha384(std::string_view value, std::string_view keyVal);
std::string HmacSha512(std::string_view value, std::string_view keyVal);

/// Each byte through a format such as "{0:X2}".
std::string Bytes2Str(std::string_view bytes, std::string_view formatStr);
inline std::string ToHexString(std::string_view bytes) {
    return Crypto::ToHex(bytes);
}
/// Spaces between the digits are skipped.
std::string StrToHexByte(std::string_view hexString);
inline std::string Str2Bytes(std::string_view source) {
    return StrToHexByte(source);
}

} // namespace Brask::EncryptUtil
