/*
 * Builds a titled dialog on the loading layer, then swaps the sprites of its panel and of the
 * title's parent, and restyles the label.
 */
#include "online/login/simulated_sheet.h"

namespace vorandel {

kit::Dialog SimulatedSheet(Screen& screen, Vec2 size, std::string title) {
    kit::Dialog dialog(screen, size, {.title = std::move(title), .layer = ScreenLayer::Loading});
    dialog.panel().Get<Image>()->sprite = "login/sheet";
    Text& label = *dialog.title();
    label.node().parent()->Get<Image>()->sprite = "login/sheet_sign";
    label.style = {.font = Font::Heavy, .size = 38, .color = Rgb(0x1c2230)};
    return dialog;
}

}  // namespace vorandel
