/*
 * Wraps the ciphers, hashes and HMACs of `Crypto` in fixed text formats and fixed ways of turning
 * a text into a key. Each pair of functions must keep the same cipher, key preparation and
 * encoding, or what one wrote the other cannot read. The AES functions let exceptions through,
 * while `Des` and `UnDes` catch them and return a message as their result.
 */
#include "framework/runtime/save/encrypt_util.h"

#include "base/format.h"
#include "base/text.h"

#include <stdexcept>

namespace Brask::EncryptUtil {
namespace {

using Crypto::Cipher;
using Crypto::Digest;

constexpr size_t AES_BLOCK = 16;
constexpr size_t DES_BLOCK = 8;

// Cuts a longer text and pads a shorter one: "abc" at size 16 becomes those three bytes and 13
// paddings.
std::string Fit(std::string_view text, size_t size, char padding) {
    std::string bytes(text);
    bytes.resize(size, padding);
    return bytes;
}

std::string Without(std::string_view text, char unwanted) {
    std::string rest(text);
    std::erase(rest, unwanted);
    return rest;
}

/// The first eight characters as ASCII, in which any other character is "?".
std::string DesBlock(std::string_view text) {
    std::string bytes;
    for (const char16_t unit : ToUtf16(text).substr(0, DES_BLOCK)) bytes += unit < 128 ? static_cast<char>(unit) : '?';
    return bytes;
}

std::string HexHmac(Digest digest, std::string_view value, std::string_view keyVal) {
    // `Crypto::Hmac` takes the key before the value, the reverse of the functions here.
    return ToHexString(Crypto::Hmac(digest, keyVal, value));
}

} // namespace

std::string AesStr(std::string_view value, std::string_view keyVal, std::string_view ivVal) {
    return Base64(Crypto::Encrypt(Cipher::Aes128Cbc, FormatByte(keyVal), FormatByte(ivVal), value));
}

std::string UnAesStr(std::string_view value, std::string_view keyVal, std::string_view ivVal) {
    return Crypto::Decrypt(Cipher::Aes128Cbc, FormatByte(keyVal), FormatByte(ivVal), UnBase64(value));
}

std::string FormatByte(std::string_view strVal) {
    const std::string encoded = Base64(strVal);
    // Base64 turns each started group of 3 bytes into 4 characters: 9 bytes give 12, too few for a
    // block, and 10 give 16.
    if (encoded.size() < AES_BLOCK) throw std::invalid_argument("A key or IV text needs at least 10 bytes");
    // "0123456789" becomes "MDEYMZQ1NJC4OQ==". Sixteen characters carry twelve bytes, so whatever
    // follows the twelfth byte of the text has no effect.
    return ToUpper(encoded.substr(0, AES_BLOCK));
}

std::string AesByte(std::string_view data, std::string_view keyVal, std::string_view ivVal) {
    // The key is fitted to 32 bytes and the IV to 16, both with spaces. The result is raw bytes,
    // not text.
    return Crypto::Encrypt(Cipher::Aes256Cbc, Fit(keyVal, 2 * AES_BLOCK, ' '), Fit(ivVal, AES_BLOCK, ' '), data);
}

std::string UnAesByte(std::string_view data, std::string_view keyVal, std::string_view ivVal) {
    return Crypto::Decrypt(Cipher::Aes256Cbc, Fit(keyVal, 2 * AES_BLOCK, ' '), Fit(ivVal, AES_BLOCK, ' '), data);
}

std::string AesStr_EPHU(std::string_view text, std::string_view key, std::string_view) {
    // ECB uses no IV, so the third argument is ignored. The key is filled up with zero bytes here,
    // not with spaces.
    return ToHexString(Crypto::Encrypt(Cipher::Aes128Ecb, Fit(key, AES_BLOCK, '\0'), "", text));
}

std::string UnAesStr_EPHU(std::string_view data, std::string_view keyVal, std::string_view) {
    return Crypto::Decrypt(Cipher::Aes128Ecb, Fit(keyVal, AES_BLOCK, '\0'), "", StrToHexByte(data));
}

std::string Des(std::string_view value, std::string_view keyVal, std::string_view ivVal) try {
    // Each byte is written as a dash and two hex digits, and `substr` drops the first dash: bytes
    // 10 and 255 give "0A-FF".
    return Bytes2Str(Crypto::Encrypt(Cipher::DesCbc, DesBlock(keyVal), DesBlock(ivVal), value), "-{0:X2}").substr(1);
} catch (const std::exception&) {
    // Returned in place of the hex text, so a caller has to compare the result to notice a
    // failure.
    return "转换出错！";
}

std::string UnDes(std::string_view value, std::string_view keyVal, std::string_view ivVal) try {
    return Crypto::Decrypt(Cipher::DesCbc, DesBlock(keyVal), DesBlock(ivVal), Crypto::FromHex(Without(value, '-')));
} catch (const std::exception&) {
    return "解密出错！";
}

std::string HashAlgorithmBase(Digest algorithm, std::string_view source) {
    return ToHexString(Crypto::Hash(algorithm, source));
}

std::string Md532(std::string_view value, std::optional<std::string_view> salt) {
    // The salt follows the value in its brackets before hashing. An empty salt still adds the
    // brackets; only an absent one hashes the bare value.
    return HashAlgorithmBase(Digest::Md5, salt ? Format("{0}『{1}』", value, *salt) : std::string(value));
}

std::string HmacMd5(std::string_view value, std::string_view keyVal) {
    return HexHmac(Digest::Md5, value, keyVal);
}
std::string HmacSha1(std::string_view value, std::string_view keyVal) {
    return HexHmac(Digest::Sha1, value, keyVal);
}
std::string HmacSha256(std::string_view value, std::string_view keyVal) {
    return HexHmac(Digest::Sha256, value, keyVal);
}
std::string HmacSha384(std::string_view value, std::string_view keyVal) {
    return HexHmac(Digest::Sha384, value, keyVal);
}
std::string HmacSha512(std::string_view value, std::string_view keyVal) {
    return HexHmac(Digest::Sha512, value, keyVal);
}

std::string Bytes2Str(std::string_view bytes, std::string_view formatStr) {
    std::string text;
    // Through `unsigned char`, because a plain `char` may be signed and byte 255 would then be
    // formatted as -1.
    for (const char byte : bytes) text += Format(formatStr, int{static_cast<unsigned char>(byte)});
    return text;
}

std::string StrToHexByte(std::string_view hexString) {
    // Accepts digits grouped by spaces, so "0A FF" and "0AFF" give the same two bytes.
    return Crypto::FromHex(Without(hexString, ' '));
}

} // namespace Brask::EncryptUtil
