// The store through which an outcome engine reaches everything that outlasts it: the preferences in the game, plain
// memory in the lab and in tests.
#pragma once

#include <optional>

#include "foundation/cards/json_data_bridge.h"
#include "foundation/prefs.h"

namespace vorandel {

// Coins that moved while Farvelum3's letter game stood at its last letter.
struct LetterBalance {
    int totalSpent = 0;
    int totalGained = 0;
};

class IDataBridge {
public:
    virtual ~IDataBridge() = default;

    // Changes to the record stay in memory until Save.
    virtual JsonDataBridge& Record() = 0;
    virtual void Save() = 0;

    virtual int GetJackpot() const = 0;
    virtual int GetLetra() const = 0;
    virtual LetterBalance GetLetterBalance() const = 0;
    virtual void SetLetterBalance(LetterBalance balance) = 0;
};

class MemoryDataBridge final : public IDataBridge {
public:
    JsonDataBridge record;
    int jackpot = Prefs::MinJackpot;
    int letra = 0;
    LetterBalance letterBalance;

    JsonDataBridge& Record() override { return record; }
    void Save() override {}
    int GetJackpot() const override { return jackpot; }
    int GetLetra() const override { return letra; }
    LetterBalance GetLetterBalance() const override { return letterBalance; }
    void SetLetterBalance(LetterBalance balance) override { letterBalance = balance; }
};

// Reads the stored record once, on first use, and sends it to the backend at most every half hour.
class PrefsDataBridge final : public IDataBridge {
public:
    JsonDataBridge& Record() override;
    void Save() override;
    int GetJackpot() const override;
    int GetLetra() const override;
    LetterBalance GetLetterBalance() const override;
    void SetLetterBalance(LetterBalance balance) override;

private:
    static void CheckToUpload();

    std::optional<JsonDataBridge> record_;
};

}  // namespace vorandel
