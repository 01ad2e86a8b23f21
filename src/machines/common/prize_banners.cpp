/*
 * Keeps banner templates keyed by prize code and builds a copy of one on demand. Show finds the
 * template, has the card's parent instantiate it, lets the template's own function fill the copy,
 * and only then hands it to the card.
 */
#include "machines/common/prize_banners.h"

#include <stdexcept>
#include <utility>

#include "bingo/cartela.h"
#include "engine/draw/canvas.h"
#include "engine/scene/node.h"
#include "foundation/sound_manager.h"

namespace vorandel {

// A second template for the same prize replaces the first.
void PrizeBanners::Add(int prize, BannerTemplate banner) { templates_[prize] = std::move(banner); }

Node& PrizeBanners::Show(Cartela& card, const BannerShow& show) const {
    const auto found = templates_.find(show.prize);
    if (found == templates_.end()) throw std::out_of_range("no banner for prize " + std::to_string(show.prize));
    const BannerTemplate& banner = found->second;
    const Node& at = card.node();
    Node& root = at.parent()->Instantiate(banner.name, [&](Node& copy) {
        if (banner.overCard) {
            copy.position = at.position;
            copy.rotation = at.rotation;
        }
        // Presses pass through the banner to whatever lies beneath it.
        copy.Add<CanvasGroup>().blocksRaycasts = false;
        banner.build(copy, show);
        // Before anything plays, or a muted game would let the first instant through.
        SoundManager::ConfigAudios(copy);
    });
    card.ShowBanner(root);
    return root;
}

}  // namespace vorandel
