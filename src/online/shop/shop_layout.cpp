/*
 * Builds the nodes of the coin shop, the offer of a free video and the promotions window. Each
 * Build function adds the panel's component to the root, lays out a dialog for it and stores
 * pointers to the parts in the component's fields. Texts that depend on data, such as prices and
 * coin amounts, are created empty here for the panels to fill.
 */
#include "foundation/kit/kit.h"
#include "online/shop/buy_coins_panel.h"
#include "online/shop/confirm_video_ad_panel.h"
#include "online/shop/promo_manager.h"

namespace vorandel {
namespace {

// What differs between the pack cards apart from their pictures, which are found by number.
struct PackLook {
    const char* name;
    Color outline;
    float pictureScale;
};

// From the smallest pack to the largest.
constexpr PackLook kPackLooks[] = {
    {"Punhado", Rgb(0x063d3a), 0.86f}, {"Pilha", Rgb(0x0a2c6e), 0.84f}, {"Montanha", Rgb(0x2c1478), 0.76f},
    {"Saco", Rgb(0x54086a), 0.82f},    {"Baú", Rgb(0x6d0a22), 0.76f},   {"Tesouro", Rgb(0x6b3004), 0.7f},
};

// Builds the card for one entry of kPackLooks and returns the parts that the shop fills in later.
// The index counts from 0 and the pictures from 1: index 5 uses "shop/pack_6" and "kit/coins_6". A
// further entry therefore needs both pictures.
BuyCoinsPanel::Row AddPack(Node& parent, int index) {
    constexpr Vec2 kPicture{0, 30};
    const PackLook& look = kPackLooks[index];
    const std::string number = std::to_string(index + 1);
    // Taken from the table's length, so the rays and the pulse move to a new last entry by
    // themselves.
    const bool isLargest = index + 1 == std::ssize(kPackLooks);

    Node& card = AddImage(parent, "shop/pack_" + number).node();
    card.name = "pack" + number;
    if (isLargest) kit::Rays(card, kPicture, 250, kit::kCream);
    kit::Label(card, look.name, kit::Strong(26, look.outline), {0, 152}, {150, 34});
    const Sprite coins = "kit/coins_" + number;
    // Each heap is scaled from its own picture size, so replacing a picture may call for another
    // pictureScale.
    Node& picture = AddImage(card, coins, kPicture, coins.size() * look.pictureScale).node();
    if (isLargest) kit::Pulse(picture, 1.05f);
    // The last value grows with the index, from 0.5 on the first card to 3.5 on the sixth, so the
    // cards differ in it.
    kit::Sparkles(card, kPicture, {140, 140}, 0.5f + 0.6f * static_cast<float>(index));

    Node& rosette = AddImage(card, "kit/rosette", {50, 100}, Uniform(70)).node();
    rosette.rotation = -12;
    Button& buy = kit::Button(card, "ButtonBuy", "", {.at = {0, -138}, .size = {158, 62}, .textSize = 27});
    Text& price = kit::Caption(buy);
    price.node().name = "TextPrice";
    return {.node = &card,
            .buttonBuy = &buy,
            .textPrice = &price,
            .textCoins = &AddText(card, "", kit::Counter(46), {0, -76}, {152, 0}),
            .textBonus = &AddText(rosette, "", kit::Strong(18, Rgb(0x6d0a22)), {}, {52, 0})};
}

// Adds the strip under the packs and sets the shop's two fields for it, the coin amount and the
// button.
void AddVideoStrip(BuyCoinsPanel& shop, Node& panel) {
    Node& strip = AddImage(panel, "kit/well", {0, -234}, {1116, 88}).node();
    kit::Bob(AddImage(strip, "kit/cinema", {-470, 2}, {116, 97}).node(), 3);
    kit::Label(strip, "Assista a um vídeo e ganhe", kit::Right(kit::Strong(32)), {-170, 0}, {460, 44});
    shop.textVideoCoins = &kit::CoinAmount(strip, {166, 0}, {190, 54});
    shop.buttonVideoAd =
        &kit::Button(strip, "buttonVideoAd", "GRÁTIS",
                     {.at = {420, 0}, .size = {250, 68}, .tone = kit::Tone::Blue, .icon = "kit/icon_video"});
}

}  // namespace

void BuildBuyCoinsPanel(Node& root) {
    auto& shop = root.Add<BuyCoinsPanel>();
    kit::Dialog dialog(shop, {1230, 650}, {.title = "Loja de moedas", .sound = "shop/open"});
    Node& panel = dialog.panel();
    // At 1250 the awning is 20 wider than the dialog and sticks out by 10 on either side. It is
    // moved to the front of the panel's children, before those the dialog has already added.
    AddImage(panel, "shop/awning", {0, 262}, {1250, 134}).node().SetSiblingIndex(0);
    Node& itemsParent = panel.AddChild("itemsParent", {0, 8});
    // Rows are added in table order, so rows[0] is the smallest pack.
    for (int i = 0; i < std::ssize(kPackLooks); ++i) shop.rows.push_back(AddPack(itemsParent, i));
    AddVideoStrip(shop, panel);
    shop.close = dialog.CloseButton();
}

void BuildConfirmVideoAdPanel(Node& root) {
    constexpr Vec2 kPicture{0, 100};
    auto& offer = root.Add<ConfirmVideoAdPanel>();
    kit::Dialog dialog(offer, {660, 590}, {.title = "Moedas grátis"});
    Node& panel = dialog.panel();
    kit::Rays(panel, kPicture, 400).SetSiblingIndex(0);
    kit::Bob(AddImage(panel, "kit/cinema", kPicture).node());
    kit::Sparkles(panel, kPicture, {420, 220});
    kit::Label(panel, "Assista a um vídeo e ganhe", kit::Body(), {0, -50}, {540, 36});
    offer.coinsText = &kit::CoinAmount(AddImage(panel, "kit/pill", {0, -116}, {440, 80}).node(), {}, {400, 62});
    offer.buttonVideoAd = dialog.Button("buttonVideoAd", "Assistir", kit::Tone::Green, "kit/icon_video");
    offer.buttonClose = dialog.CloseButton("buttonClose");
}

void BuildPromoManager(Node& root) {
    constexpr Vec2 kPictureAt{0, 6};
    constexpr Vec2 kPicture{840, 460};
    auto& promos = root.Add<PromoManager>();
    kit::Dialog dialog(promos, {980, 640}, {.title = "Novidades"});
    Node& panel = dialog.panel();
    // The well is 20 larger than the picture each way, 860 by 480, which leaves a rim of 10 around
    // it.
    AddImage(panel, "kit/well", kPictureAt, kPicture + Uniform(20));
    // A plain sprite holds the place until a promotion's picture is set; keepAspect then fits
    // pictures of other proportions without stretching them.
    promos.promoImage = &AddButton(panel, "promoImage", Sprite::Solid(), kPictureAt, kPicture);
    promos.promoImage->image->keepAspect = true;
    // The picture nearly fills its well, so it doesn't grow under the pointer and shrinks by only
    // one percent when pressed.
    promos.promoImage->hoverScale = 1;
    promos.promoImage->pressedScale = 0.99f;
    // The arrows straddle the dialog's edges: the half width is 490, and the right one, 84 wide
    // around 484, reaches from 442 to 526.
    promos.left = &kit::IconButton(panel, "left", "kit/icon_left", {{-484, 0}, 84, kit::Tone::Gold});
    promos.right = &kit::IconButton(panel, "right", "kit/icon_right", {{484, 0}, 84, kit::Tone::Gold});
    promos.minimap = &panel.AddChild("minimap", {0, -264}, {kPicture.x, 0});
    promos.selectedColor = kit::kGold;
    promos.unselectedColor = kit::kLightPlum;
    promos.close = dialog.CloseButton();
}

}  // namespace vorandel
