// Signs what a sign-in provider or a store would: tokens, identity proofs and receipts. The local stand-ins call it
// (`Service<LocalIssuer>()`), and the embedded backend accepts what the issuers of its installs have signed.
#pragma once

#include <string>

#include "platform/date_time.h"

namespace vorandel {

enum class IdentityProvider { Facebook, GooglePlayGames, GameCenter };

// What Game Center hands out so that a server can tell that the player id is genuine.
struct GameCenterProof {
    std::string playerId;
    std::string timestamp;
    std::string salt;
    std::string signature;
};

struct SignedReceipt {
    // The purchase data, exactly as signed: orderId, packageName, productId, purchaseTime, purchaseState,
    // purchaseToken.
    std::string json;
    std::string signature;
};

class LocalIssuer {
public:
    // The key follows from this install's secret.
    explicit LocalIssuer(const std::string& secret);

    // The provider's id for the player who signs in under this name; the same on every install.
    static std::string UserId(IdentityProvider provider, const std::string& name);

    // Facebook's access token or Google's server auth code.
    std::string IssueToken(IdentityProvider provider, const std::string& name) const;
    GameCenterProof IssueGameCenterProof(const std::string& name, DateTime now) const;
    // Each has a purchase token of its own.
    SignedReceipt IssueReceipt(const std::string& productId, DateTime now) const;

    const std::string& PublicKey() const { return publicKey_; }

private:
    std::string Sign(const std::string& message) const;

    std::string publicKey_;
    std::string secretKey_;
};

// The messages that are signed. Each begins with what it is, so that one kind can't pass for another.
std::string TokenMessage(IdentityProvider provider, const std::string& userId);
std::string ProofMessage(const GameCenterProof& proof);
std::string ReceiptMessage(const std::string& json);

// A token is the user's id, this, and the signature.
inline constexpr char kTokenSeparator = '.';

bool IsSignedBy(const std::string& publicKey, const std::string& message, const std::string& signature);
// One-way, in hexadecimal.
std::string Digest(const std::string& text);

}  // namespace vorandel
