// What the simulated advert service shows: a still for one of the publisher's games as an interstitial, a trailer of
// the machines as a video. Either runs for some seconds of real time and can be closed early.
#pragma once

#include "foundation/screens/game_screen.h"
#include "platform/providers/simulated_adverts.h"

namespace vorandel {

class Button;
class Image;
class Text;

class AdvertSheet final : public GameScreen<AdvertSheet> {
public:
    static constexpr double kInterstitialSeconds = 5;
    static constexpr double kVideoSeconds = 10;

    Text* title = nullptr;
    Node* still = nullptr;
    Image* gameIcon = nullptr;
    Text* gameTitle = nullptr;
    Node* trailer = nullptr;
    Image* poster = nullptr;
    Image* logo = nullptr;
    Text* hint = nullptr;
    Image* progress = nullptr;
    Text* countdown = nullptr;
    Button* closeAd = nullptr;

    // A listener for `SimulatedAdverts::onPrompt`.
    static void Prompt(AdFormat format, SimulatedAdverts::OnEnd onEnd);

    bool IsPersistent() const override { return true; }
    // Whoever closes it, the provider hears that the player has left.
    void Hide() override { End(false); }

private:
    void OnStart() override;
    Routine Playing(bool isVideo);
    void ShowNextGame();
    void ShowTrailerAt(double seconds);
    void End(bool watchedToEnd);

    SimulatedAdverts::OnEnd onEnd_;
    RoutineHandle playing_;
    std::size_t showings_ = 0;
};

void BuildAdvertSheet(Node& root);

}  // namespace vorandel
