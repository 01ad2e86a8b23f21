/*
 * Narrows the configured promotions down to those worth showing, then pages through them.
 * ProcessingPromo drops the ones already seen, waits for the pictures of the rest, drops those
 * without a picture, and opens the carousel if one is left. Both halves work on the same list in
 * PromoConfig, which is edited in place, so currentPromo and the dots are positions in the
 * shortened list.
 */
#include "online/shop/promo_manager.h"

#include <algorithm>

#include "engine/core/debug_log.h"
#include "engine/ui/layout.h"
#include "foundation/behaviour_extensions.h"
#include "foundation/image_downloader.h"
#include "foundation/prefs.h"
#include "foundation/sound_manager.h"
#include "online/services/analytics_manager.h"
#include "online/shop/promo_config.h"
#include "platform/device.h"
#include "platform/links.h"

namespace vorandel {
namespace {

constexpr float kPictureTimeout = 15;
constexpr float kDotSize = 20;
constexpr float kDotPitch = 32;

std::vector<PromoData>& Promos() { return PromoConfig::Instance().promos; }

}  // namespace

bool PromoManager::CheckPromoAlreadySeen(const PromoData& promo) {
    const std::string key = "hasViewedPromo_" + promo.name;
    const bool seen = BoolPrefs::GetBool(key);
    BoolPrefs::SetBool(key, true);
    return seen;
}

Routine PromoManager::ProcessingPromo() {
    // The test also marks what it tests, so it must run once for each promotion. Of two entries
    // with the same name, the second is dropped.
    std::erase_if(Promos(), CheckPromoAlreadySeen);
    if (Promos().empty()) co_return;
    co_await WaitingLoadingImages();
    std::erase_if(Promos(), [](const PromoData& promo) { return !ImageDownloader::IsCached(promo.image); });
    if (!Promos().empty()) instance().Show();
}

// Until each picture has come or failed.
Routine PromoManager::WaitingLoadingImages() {
    const Object waiter;
    // Set to the full number before the first request, as a picture may be reported at once.
    std::size_t awaited = Promos().size();
    // The guard drops calls that come after `waiter` has gone. Without it, a picture that arrives
    // after the timeout would count down a variable that no longer exists.
    const auto onEnd = waiter.Guard([&awaited](auto&&...) { --awaited; });
    for (const PromoData& promo : Promos()) ImageDownloader::GetPic(promo.image, onEnd, onEnd);
    // With three pictures, one that comes and one that fails leave 1 awaited; if the third never
    // answers, the wait ends after 15 seconds.
    co_await ExecutingUntil([&awaited] { return awaited == 0; }, {}, kPictureTimeout);
}

void PromoManager::OnStart() {
    promoImage->onClick.Connect(this, &PromoManager::OnClickImage);
    left->onClick.Connect(*this, [this] { Turn(-1); });
    right->onClick.Connect(*this, [this] { Turn(+1); });
    close->onClick.Connect(this, &PromoManager::OnClickClose);
}

void PromoManager::Show() {
    // A second call would add the dots again, and an empty list would divide by zero below and
    // leave UpdateUI no valid page.
    if (IsShowing() || Promos().empty()) return;
    GameScreen::Show();
    const float count = static_cast<float>(Promos().size());
    // The dots move closer together when they would overrun the strip: ten dots on a width of 200
    // stand 20 apart instead of 32.
    const float pitch = std::min(kDotPitch, minimap->size.x / count);
    for (float dot = 0; dot < count; ++dot) {
        AddImage(*minimap, "kit/disc", {(dot - (count - 1) / 2) * pitch, 0}, Uniform(kDotSize));
    }
    UpdateUI();
}

void PromoManager::UpdateUI() {
    const int last = static_cast<int>(Promos().size()) - 1;
    // Turn changes the page without a check and relies on this to keep it in the list.
    currentPromo = std::clamp(currentPromo, 0, last);
    const PromoData& promo = Promos()[currentPromo];
    promoImage->image->sprite = ImageDownloader::GetCachedPic(promo.image);
    right->interactable = currentPromo < last;
    left->interactable = currentPromo > 0;
    // The dots are matched by position, so the strip must hold nothing but the dots that Show
    // added.
    for (int dot = 0; dot < minimap->ChildCount(); ++dot) {
        minimap->Child(dot).Get<Image>()->color = dot == currentPromo ? selectedColor : unselectedColor;
    }
    AnalyticsManager::Raise("promo_show", "promo_link", promo.link);
}

void PromoManager::Turn(int pages) {
    SoundManager::PlayClick();
    currentPromo += pages;
    UpdateUI();
}

void PromoManager::OnClickImage() {
    SoundManager::PlayClick();
    const std::string& link = Promos().at(currentPromo).link;
    if (!HasScheme(link, "https://")) return;
    Service<Device>().OpenUrl(link);
    DebugPrint("opening link=" + link);
    AnalyticsManager::Raise("promo_click", "promo_link", link);
}

void PromoManager::OnClickClose() {
    SoundManager::PlayClick();
    Hide();
}

}  // namespace vorandel
