/*
 * Wraps OpenSSL's digests, HMAC and block ciphers, and converts bytes to and from Base64 and
 * hexadecimal. Encrypt and Decrypt share Transform, which differs only in a direction flag.
 * Results are written into a string made large enough beforehand, which is then cut to the length
 * really produced. In and Out adapt strings to OpenSSL's pointers, Length guards its int sizes,
 * and Require turns a failed check or call into an exception.
 */
#include "base/crypto/crypto.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <memory>
#include <stdexcept>

namespace Crypto {
namespace {

const unsigned char* In(std::string_view bytes) {
    // OpenSSL reads a null key as "keep the last one", so even an empty view must point somewhere.
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int Length(std::string_view bytes) {
    // OpenSSL takes int lengths. Stopping at half the range leaves room for output that outgrows
    // its input: about 1.07 billion bytes become 1.43 billion Base64 characters, which still fit.
    if (bytes.size() > std::numeric_limits<int>::max() / 2) throw std::length_error("Too many bytes to encode at once");
    return static_cast<int>(bytes.size());
}

void Require(bool succeeded, const char* problem) {
    if (!succeeded) throw std::invalid_argument(problem);
}

const EVP_MD* Algorithm(Digest digest) {
    switch (digest) {
    case Digest::Md5: return EVP_md5();
    case Digest::Sha1: return EVP_sha1();
    case Digest::Sha256: return EVP_sha256();
    case Digest::Sha384: return EVP_sha384();
    case Digest::Sha512: return EVP_sha512();
    }
    // Reached only by a value outside the enum. Without a default case, the compiler can warn when
    // a new member is not handled.
    throw std::invalid_argument("Unknown digest");
}

const EVP_CIPHER* Algorithm(Cipher cipher) {
    switch (cipher) {
    case Cipher::Aes128Cbc: return EVP_aes_128_cbc();
    case Cipher::Aes128Ecb: return EVP_aes_128_ecb();
    case Cipher::Aes256Cbc: return EVP_aes_256_cbc();
    case Cipher::DesCbc: return EVP_des_ede3_cbc();
    }
    throw std::invalid_argument("Unknown cipher");
}

std::string Transform(Cipher cipher, std::string_view key, std::string_view iv, std::string_view bytes, bool encrypt) {
    // Single DES needs OpenSSL's legacy provider. Triple DES with one key three times is the same cipher.
    std::string fullKey(key);
    // An 8-byte key becomes the 24 bytes that triple DES expects. Any other length fails the size
    // check below.
    if (cipher == Cipher::DesCbc) fullKey.append(key).append(key);

    const EVP_CIPHER* algorithm = Algorithm(cipher);
    Require(Length(fullKey) == EVP_CIPHER_key_length(algorithm), "The key has the wrong size for the cipher");
    // OpenSSL is given bare pointers and would read past a short key or IV. ECB has an IV length
    // of 0, so its IV must be empty.
    Require(Length(iv) == EVP_CIPHER_iv_length(algorithm), "The IV has the wrong size for the cipher");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    Require(context && EVP_CipherInit_ex(context.get(), algorithm, nullptr, In(fullKey), In(iv), encrypt),
            "The cipher is not available");

    // Padding can add up to a whole block: 16 bytes encrypted with AES become 32.
    std::string result(bytes.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0;
    int tail = 0;
    // Update writes the complete blocks and Final the rest right behind them. Encrypting 20 bytes
    // with AES gives a body of 16 and a tail of 16; decrypting those 32 gives 16 and 4. When
    // decrypting, Final also checks and removes the padding, which is why it can fail on bad data.
    Require(EVP_CipherUpdate(context.get(), Out(result), &body, In(bytes), Length(bytes)) &&
                EVP_CipherFinal_ex(context.get(), Out(result) + body, &tail),
            "The data is damaged or the key is wrong");
    result.resize(static_cast<size_t>(body) + static_cast<size_t>(tail));
    return result;
}

bool IsBase64Digit(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

} // namespace

std::string Hash(Digest digest, std::string_view bytes) {
    // Large enough for any digest. OpenSSL reports the true size, 32 bytes for SHA-256, and the
    // string is cut to it.
    std::string result(EVP_MAX_MD_SIZE, '\0');
    unsigned size = 0;
    Require(EVP_Digest(In(bytes), bytes.size(), Out(result), &size, Algorithm(digest), nullptr),
            "The digest is not available");
    result.resize(size);
    return result;
}

std::string Hmac(Digest digest, std::string_view key, std::string_view bytes) {
    std::string result(EVP_MAX_MD_SIZE, '\0');
    unsigned size = 0;
    Require(HMAC(Algorithm(digest), In(key), Length(key), In(bytes), bytes.size(), Out(result), &size) != nullptr,
            "The digest is not available");
    result.resize(size);
    return result;
}

std::string Encrypt(Cipher cipher, std::string_view key, std::string_view iv, std::string_view bytes) {
    return Transform(cipher, key, iv, bytes, true);
}

std::string Decrypt(Cipher cipher, std::string_view key, std::string_view iv, std::string_view bytes) {
    return Transform(cipher, key, iv, bytes, false);
}

std::string ToBase64(std::string_view bytes) {
    // Three bytes make four characters, rounded up, so 4 bytes need 8. The extra one is for the
    // terminating zero that EVP_EncodeBlock writes but does not count, and the resize drops it.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(static_cast<size_t>(EVP_EncodeBlock(Out(text), In(bytes), Length(bytes))));
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // OpenSSL accepts "=" anywhere and decodes it as zeros, so the shape is checked here.
    const std::string_view padding(std::ranges::find_if_not(digits, IsBase64Digit), digits.end());
    // The padding view runs from the first character that is not a Base64 digit to the end, so
    // "ab=c" leaves "=c" and is refused.
    Require(digits.size() % 4 == 0 && (padding.empty() || padding == "=" || padding == "=="), "The text is not Base64");

    std::string bytes(digits.size() / 4 * 3, '\0');
    Require(EVP_DecodeBlock(Out(bytes), In(digits), Length(digits)) >= 0, "The text is not Base64");
    // OpenSSL decodes each "=" as part of a full group of three bytes. "TQ==" gives 3 bytes, and
    // removing 2 leaves "M".
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    constexpr std::string_view DIGITS = "0123456789ABCDEF";
    std::string text;
    for (const char c : bytes) {
        // A plain char may be negative, and the shift would then give an index outside the digits.
        // The byte 0xAF gives 10 and 15, so "AF".
        const auto byte = static_cast<unsigned char>(c);
        text += {DIGITS[byte >> 4], DIGITS[byte & 15]};
    }
    return text;
}

std::string FromHex(std::string_view text) {
    Require(text.size() % 2 == 0, "Hexadecimal digits must come in pairs");
    std::string bytes(text.size() / 2, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char* pair = text.data() + 2 * i;
        // Parsing must use up both characters: "4G" stops after the first and throws. Digits of
        // either case are accepted, and a pair is at most FF, which fits the byte.
        Require(std::from_chars(pair, pair + 2, Out(bytes)[i], 16).ptr == pair + 2, "The text is not hexadecimal");
    }
    return bytes;
}

} // namespace Crypto
