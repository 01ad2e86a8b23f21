/*
 * Runs the small animations of the show, each starting when its node is enabled. The sway, the
 * pulse and the cover's fade are two-way movements: a flag holds the direction and turns over once
 * a bound is reached. The sway advances with the frame updates, the pulse in a named routine and
 * the fade on a repeating timer. The prize banner takes its pictures, words and length from fields
 * that must be filled before its node is enabled, and a timer then puts it away.
 */
#include "machines/tessaron_corimba_ondessa/ondessa/pecas_ondessa.h"

#include <cmath>
#include <numbers>

#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/motion/particle_system.h"
#include "engine/scene/node.h"

namespace vorandel {
namespace {

constexpr float kSwayStep = 0.1f;  // degrees a frame, times the speed
constexpr float kPulseStep = 0.01f;
constexpr float kFadeStep = 0.1f;
constexpr float kDefaultSeconds = 10;

float QuaternionZ(float degrees) { return std::sin(degrees * std::numbers::pi_v<float> / 360); }

}  // namespace

// The seahorse

void AnimaBonecoOndira::OnEnable() { d1 = false; }

void AnimaBonecoOndira::OnUpdate() {
    const float q = QuaternionZ(node().rotation);
    if (!d1) {
        if (q < kBound) {
            node().rotation += speed * kSwayStep;
        } else {
            d1 = true;
        }
    } else if (q > -kBound) {
        node().rotation -= speed * kSwayStep;
    } else {
        d1 = false;
    }
}

// The banner's pulse

void ScalaBannerOndira::OnEnable() {
    up = false;
    curS = 1;
    node().scale = Uniform(curS);
    StartRoutine(Pulse(), "pulse");
}

void ScalaBannerOndira::OnDisable() { StopRoutine("pulse"); }

Routine ScalaBannerOndira::Pulse() {
    for (;;) {
        const bool beyond = up ? curS >= maxScala : curS <= minScala;
        if (beyond) {
            // A turn takes a frame of its own, in which the scale stays as it is.
            up = !up;
            co_await NextFrame();
            continue;
        }
        curS += up ? kPulseStep : -kPulseStep;
        node().scale = Uniform(curS);
        co_await Seconds(Delay);
    }
}

// The cover's breath

void FadeTampaExtraOndira::OnEnable() {
    cfade = kWhite;
    InvokeRepeating("fade", 0, delay, [this] { fade(); });
}

void FadeTampaExtraOndira::OnDisable() {
    CancelInvoke("fade");
    // The next showing starts opaque, so its fade has to begin by falling.
    c1 = false;
}

void FadeTampaExtraOndira::fade() {
    if (c1) {
        if (cfade.a < 1) {
            cfade.a = std::min(1.0f, cfade.a + kFadeStep);
        } else {
            c1 = false;
        }
    } else if (cfade.a > minTransp) {
        cfade.a -= kFadeStep;
    } else {
        c1 = true;
    }
    if (tampa) tampa->color = cfade;
}

// The banner

void AnimadosOndira::OnEnable() {
    // A timer left from an earlier showing would hide this one too soon.
    CancelInvoke("end");
    // Keeps the difference below from going negative before its unsigned cast.
    premio = std::max(premio, kFirstPrize);
    if (duracao <= 0) duracao = kDefaultSeconds;
    // A code above 13 keeps the pictures already set, and the banner shows all the same.
    if (premio <= kLastPrize) {
        const auto index = static_cast<std::size_t>(premio - kFirstPrize);
        if (index < fundos.size()) Fundo->sprite = fundos[index];
        if (index < bonecos.size()) boneco->sprite = bonecos[index];
        if (index < banners.size()) banner->sprite = banners[index];
    }
    banner->node().SetActive(true);
    boneco->node().SetActive(true);
    if (chuva && premio >= kFullCard) chuva->Play();
    Invoke("end", duracao, [this] { end(); });
}

void AnimadosOndira::Show(int prize, float seconds, std::string name, std::string amount) {
    premio = prize;
    duracao = seconds;
    txtNome->text = std::move(name);
    txtValor->text = std::move(amount);
    // Off and on again, so that OnEnable runs even if the banner is already on show.
    node().SetActive(false);
    node().SetActive(true);
    node().BringToFront();
}

void AnimadosOndira::end() {
    banner->node().SetActive(false);
    boneco->node().SetActive(false);
    node().SetActive(false);
}

}  // namespace vorandel
