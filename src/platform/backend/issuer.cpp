/*
 * Makes signatures with a key pair derived from one secret, and checks them against a public key.
 * Each kind of item has a function that builds its message, used for signing here and available to
 * whoever verifies, so both sides work on the same bytes. Keys, signatures and digests are raw
 * bytes inside and hexadecimal text outside.
 */
#include "platform/backend/issuer.h"

#include <sodium.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/backend/protocol.h"
#include "platform/install_secret.h"

namespace vorandel {
namespace {

constexpr std::size_t kDigestBytes = 16;
constexpr std::size_t kUserIdDigits = 16;
constexpr const char* kPackageName = "game.vorandel";

// Can be called repeatedly: sodium_init returns 1 when the library is already running, and only a
// negative result is a failure.
void StartSodium() {
    if (sodium_init() < 0) throw std::runtime_error("Can't start libsodium");
}

const unsigned char* Bytes(const std::string& text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::string ToHex(const std::string& bytes) {
    std::string hex(2 * bytes.size(), '\0');
    // The extra byte is for the terminating null that libsodium writes; it lands on the string's
    // own terminator.
    sodium_bin2hex(hex.data(), hex.size() + 1, Bytes(bytes), bytes.size());
    return hex;
}

// Empty unless the text is exactly that many bytes in hexadecimal.
std::string FromHex(const std::string& hex, std::size_t size) {
    std::string bytes(size, '\0');
    // The length is compared first, so shorter input can't pass with zeros left at the end. With
    // no end pointer given, sodium_hex2bin itself fails on a character that isn't a hex digit.
    const bool whole = hex.size() == 2 * size &&
                       sodium_hex2bin(Bytes(bytes), size, hex.data(), hex.size(), nullptr, nullptr, nullptr) == 0;
    return whole ? bytes : std::string();
}

std::string Hash(const std::string& text, std::size_t size) {
    StartSodium();
    std::string hash(size, '\0');
    crypto_generichash(Bytes(hash), size, Bytes(text), text.size(), nullptr, 0);
    return hash;
}

std::string ProviderName(IdentityProvider provider) {
    // Indexed by the enum's value, so the order must match IdentityProvider. The names go into
    // user ids and signed messages, and changing one would change those ids and void earlier
    // tokens.
    constexpr const char* kNames[] = {"Facebook", "GooglePlayGames", "GameCenter"};
    return kNames[static_cast<int>(provider)];
}

long long UnixMilliseconds(DateTime date) {
    return std::chrono::floor<std::chrono::milliseconds>(date).time_since_epoch().count();
}

}  // namespace

LocalIssuer::LocalIssuer(const std::string& secret) : secretKey_(crypto_sign_SECRETKEYBYTES, '\0') {
    // Hashing brings a secret of any length to the seed size and also starts libsodium before the
    // key pair is made. The same secret gives the same keys.
    const std::string seed = Hash(secret, crypto_sign_SEEDBYTES);
    std::string publicKey(crypto_sign_PUBLICKEYBYTES, '\0');
    crypto_sign_seed_keypair(Bytes(publicKey), Bytes(secretKey_), Bytes(seed));
    publicKey_ = ToHex(publicKey);
}

std::string LocalIssuer::UserId(IdentityProvider provider, const std::string& name) {
    // The provider is part of the hash, so one name has a different id with each. The 16 digits
    // kept are half of the digest.
    return Digest(ProviderName(provider) + '\n' + name).substr(0, kUserIdDigits);
}

std::string LocalIssuer::IssueToken(IdentityProvider provider, const std::string& name) const {
    const std::string userId = UserId(provider, name);
    // The id is hexadecimal and can't contain the separator, so the token splits in one way only.
    return userId + kTokenSeparator + Sign(TokenMessage(provider, userId));
}

GameCenterProof LocalIssuer::IssueGameCenterProof(const std::string& name, DateTime now) const {
    GameCenterProof proof{.playerId = UserId(IdentityProvider::GameCenter, name),
                          .timestamp = std::to_string(UnixMilliseconds(now)),
                          .salt = RandomSecret()};
    // Signed last, once the three fields that the message covers are filled in.
    proof.signature = Sign(ProofMessage(proof));
    return proof;
}

SignedReceipt LocalIssuer::IssueReceipt(const std::string& productId, DateTime now) const {
    const std::string token = RandomSecret();
    const std::string json = JsonText({{"orderId", Digest(token)},
                                       {"packageName", kPackageName},
                                       {"productId", productId},
                                       {"purchaseTime", UnixMilliseconds(now)},
                                       {"purchaseState", 0},
                                       {"purchaseToken", token}});
    // The signature covers this exact text; parsing and writing the JSON again could change its
    // bytes and fail the check.
    return {json, Sign(ReceiptMessage(json))};
}

std::string LocalIssuer::Sign(const std::string& message) const {
    std::string signature(crypto_sign_BYTES, '\0');
    crypto_sign_detached(Bytes(signature), nullptr, Bytes(message), message.size(), Bytes(secretKey_));
    return ToHex(signature);
}

std::string TokenMessage(IdentityProvider provider, const std::string& userId) {
    return "token\n" + ProviderName(provider) + '\n' + userId;
}

std::string ProofMessage(const GameCenterProof& proof) {
    // A JSON array keeps the fields apart: "1" and "23" don't give the same message as "12" and
    // "3".
    return "proof\n" + JsonText(Json::array({proof.playerId, proof.timestamp, proof.salt}));
}

std::string ReceiptMessage(const std::string& json) { return "receipt\n" + json; }

bool IsSignedBy(const std::string& publicKey, const std::string& message, const std::string& signature) {
    StartSodium();
    const std::string keyBytes = FromHex(publicKey, crypto_sign_PUBLICKEYBYTES);
    const std::string signatureBytes = FromHex(signature, crypto_sign_BYTES);
    // The sizes must be settled before the call, since libsodium reads a fixed number of bytes
    // from both. Malformed hexadecimal therefore gives false and not an exception.
    return !keyBytes.empty() && !signatureBytes.empty() &&
           crypto_sign_verify_detached(Bytes(signatureBytes), Bytes(message), message.size(), Bytes(keyBytes)) == 0;
}

std::string Digest(const std::string& text) { return ToHex(Hash(text, kDigestBytes)); }

}  // namespace vorandel
