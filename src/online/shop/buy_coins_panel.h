// The coin shop: a card for each pack, and the way to the video offer. It also credits what the store client reports.
#pragma once

#include <string>
#include <vector>

#include "foundation/screens/game_screen.h"

namespace vorandel {

class Button;
class Text;
struct StoreItem;

class BuyCoinsPanel final : public GameScreen<BuyCoinsPanel> {
public:
    static constexpr float kRowPitch = 188;

    struct Row {
        Node* node;
        Button* buttonBuy;
        Text* textPrice;
        Text* textCoins;
        Text* textBonus;  // on a rosette, its parent
    };

    std::vector<Row> rows;
    Button* buttonVideoAd = nullptr;
    Text* textVideoCoins = nullptr;
    Button* close = nullptr;

    bool IsPersistent() const override { return true; }

    // Sets the store client up, with the shop listening to it: a purchase is credited whether or not the shop has been
    // opened. At every login.
    static void SetUpStore();

private:
    static void ExecutePurchase(const std::string& itemId);
    static void OnPurchaseFail(const std::string& message);

    void OnStart() override;
    void SetupItems();
    void SetupRow(const Row& row, const StoreItem& item);
    void OnClickBuy(const std::string& productId);
    void OnButtonVideoAd();
    void OnClickClose();
};

void BuildBuyCoinsPanel(Node& root);

}  // namespace vorandel
