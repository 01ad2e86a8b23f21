/*
 * Lets the player pick stars and then reports only that the sheet has closed. Prompt resets the
 * stars and keeps the callback, a click on a star goes to Rate, and both buttons go through Close
 * to Hide, where the callback runs.
 */
#include "online/shop/sheets/review_sheet.h"

#include "engine/ui/back_target.h"
#include "foundation/behaviour_extensions.h"
#include "foundation/kit/kit.h"
#include "foundation/sound_manager.h"
#include "online/login/simulated_sheet.h"

namespace vorandel {

void ReviewSheet::Prompt(Action onEnd) {
    ReviewSheet& sheet = instance();
    sheet.onEnd_ = std::move(onEnd);
    // Clears the stars of the last showing and locks the send button until one is picked.
    sheet.Rate(0);
    sheet.Show();
}

void ReviewSheet::OnStart() {
    for (std::size_t i = 0; i < stars.size(); ++i) {
        stars[i]->onClick.Connect(*this, [this, i] {
            SoundManager::PlayClick();
            Rate(i + 1);
        });
    }
    send->onClick.Connect(this, &ReviewSheet::Close);
    cancel->onClick.Connect(this, &ReviewSheet::Close);
}

// Fills the stars up to the one clicked: the third has index 2 and calls Rate(3), so 0 to 2 are
// filled and 3 and 4 are empty. The count isn't stored.
void ReviewSheet::Rate(std::size_t starCount) {
    for (std::size_t i = 0; i < stars.size(); ++i)
        stars[i]->image->sprite = i < starCount ? "kit/star" : "kit/star_empty";
    send->interactable = starCount > 0;
}

void ReviewSheet::Close() {
    SoundManager::PlayClick();
    Hide();
}

void ReviewSheet::Hide() {
    GameScreen::Hide();
    // Taken out before it runs, so that hiding the sheet twice reports once.
    RunIfSet(std::exchange(onEnd_, nullptr));
}

void BuildReviewSheet(Node& root) {
    constexpr int kStars = 5;
    auto& sheet = root.Add<ReviewSheet>();
    kit::Dialog dialog = SimulatedSheet(sheet, {740, 560}, "Avaliação simulada");
    Node& panel = dialog.panel();
    AddImage(panel, "logos/vorandel", {0, 140}, {380, 140}).keepAspect = true;
    for (int star = 1; star <= kStars; ++star) {
        // Centred on the third star: the five stand at -208, -104, 0, 104 and 208.
        const Vec2 at{static_cast<float>(star - 3) * 104, 10};
        sheet.stars.push_back(&AddButton(panel, "star" + std::to_string(star), "kit/star_empty", at));
    }
    kit::Label(panel, "Sua nota não é enviada a ninguém.", kit::Small(26), {0, -92}, {620, 40});
    sheet.cancel = dialog.Button("cancel", "Cancelar", kit::Tone::Plum);
    PressOnBack(*sheet.cancel);
    sheet.send = dialog.Button("send", "Enviar");
}

}  // namespace vorandel
