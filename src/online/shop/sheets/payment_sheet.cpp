/*
 * Shows an order of the simulated store and returns the player's decision to it. Prompt fills in
 * the texts and keeps the callback; both buttons and an outside Hide end in Answer, which closes
 * the sheet before it reports.
 */
#include "online/shop/sheets/payment_sheet.h"

#include "engine/ui/back_target.h"
#include "foundation/formatter_utils.h"
#include "foundation/kit/kit.h"
#include "foundation/localization_manager.h"
#include "foundation/sound_manager.h"
#include "online/login/simulated_sheet.h"
#include "online/shop/store_info.h"

namespace vorandel {

void PaymentSheet::Prompt(const Product& product, SimulatedStore::OnEnd onEnd) {
    PaymentSheet& sheet = instance();
    // A product that isn't among the packs, such as one dropped by StoreInfo for giving no coins,
    // is shown by its id.
    const StoreItem* pack = StoreInfo::Instance().Find(product.id);
    sheet.productText->text =
        pack ? FormatterUtils::ToStringNumber(pack->rewardCoins) + " " + Localized("Moedas") : product.id;
    sheet.priceText->text = product.localizedPrice;
    sheet.onEnd_ = std::move(onEnd);
    sheet.Show();
}

void PaymentSheet::OnStart() {
    // Both buttons must be set by the time this runs, so BuildPaymentSheet fills them in right
    // after adding the sheet.
    for (Button* button : {pay, cancel}) {
        button->onClick.Connect(*this, [this, button] {
            SoundManager::PlayClick();
            Answer(button == pay);
        });
    }
}

void PaymentSheet::Answer(bool paid) {
    GameScreen::Hide();
    // Emptied before the call, so each prompt is answered once, even if the sheet is hidden again.
    if (const auto onEnd = std::exchange(onEnd_, nullptr)) onEnd(paid);
}

void BuildPaymentSheet(Node& root) {
    auto& sheet = root.Add<PaymentSheet>();
    kit::Dialog dialog = SimulatedSheet(sheet, {740, 500}, "Pagamento simulado");
    Node& order = AddImage(dialog.panel(), "kit/well", {0, 72}, {620, 160}).node();
    AddImage(order, "kit/coins_3", {-206, 2}, {180, 150});
    sheet.productText = &AddText(order, "", kit::Left(kit::Strong(40)), {96, 30}, {380, 52});
    sheet.priceText = &AddText(order, "", kit::Left(kit::Heading(46)), {96, -30}, {380, 58});
    kit::Label(dialog.panel(), "Nenhum dinheiro real é cobrado.", kit::Small(26), {0, -62}, {620, 40});
    sheet.cancel = dialog.Button("cancel", "Cancelar", kit::Tone::Plum);
    // The back key presses the button itself and so reports an unpaid order like a click on it.
    PressOnBack(*sheet.cancel);
    sheet.pay = dialog.Button("pay", "Pagar");
}

}  // namespace vorandel
