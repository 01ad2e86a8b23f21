/*
 * Turns the card's results into a show. Wins that come in through OnMade wait in `fila_`, and one
 * routine takes them off in order, holding each for the length of its sound while Present puts up
 * its overlay, its banner and its pay row. A second routine later turns the winning stones to
 * their done sprite. Near misses take another path: the stone gets its value at once and blinks
 * from the next sync. StopPremioAnimation cuts the show short and gives the waiting wins their
 * final look.
 */
#include "machines/tessaron_corimba_ondessa/ondessa/cartela_ondessa.h"

#include "bingo/bingo.h"
#include "bingo/rules/card_table.h"
#include "engine/audio/audio_source.h"
#include "engine/core/debug_log.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/scene/node.h"
#include "foundation/formatter_utils.h"
#include "foundation/localization_manager.h"
#include "foundation/strings.h"
#include "machines/common/help_pages.h"
#include "machines/tessaron_corimba_ondessa/ondessa/pecas_ondessa.h"

namespace vorandel {
namespace {

using enum PatternId;
using FormatterUtils::ToStringNumber;

constexpr double kBlinkSeconds = 0.5;

// By PatternId.
constexpr std::array<const char*, kPatternCount> kPrizeSounds = {
    "line",   "line", "line", "v",           "v_inverted", "cross",           "triangle",  "triangle", "grid",
    "square", "m",    "w",    "double_line", "sight",      "double_triangle", "perimeter", "full"};

constexpr PatternSet kLines = {Linha1, Linha2, Linha3};
// The overlays that come down when the perimeter's own goes up. The set below does the same for
// `Almost`.
constexpr PatternSet kUnderPerimetro = {Linha1, Linha3};
constexpr PatternSet kUnderAlmost = {Linha1, Linha3, Triangulo, Piramide, V, V2, Quadrado};

}  // namespace

// A stone

void PedrasOndira::OnCreate() {
    // The number's resting place, read before anything lifts it. The other states go back to it,
    // and setMelado lifts from it, so repeated near misses on one stone never add up.
    origin_ = txtNum->node().position;
    txtMelado->text.clear();
    pedra->node().SetActive(false);
}

void PedrasOndira::setNum(int n) { txtNum->text = std::to_string(n); }

void PedrasOndira::marca() {
    melado_ = false;
    CancelInvoke("pisca");
    pedra->sprite = cores[0];
    pedra->node().SetActive(true);
    txtMelado->text.clear();
    txtNum->node().position = origin_;
}

// Doesn't start the blink. That is left to sync(), which the card calls on all its stones once a
// check is over.
void PedrasOndira::setMelado(std::string value) {
    pedra->node().SetActive(true);
    txtMelado->text = std::move(value);
    melado_ = true;
    txtNum->node().position = origin_ + meladoLift;
}

void PedrasOndira::sync() {
    if (!melado_) return;
    CancelInvoke("pisca");
    // With the flag down the first tick hides the stone again, so coral first shows at the second
    // tick, 1 s after the sync, and from then on the stone changes every half second.
    cor1_ = false;
    pedra->node().SetActive(false);
    InvokeRepeating("pisca", kBlinkSeconds, kBlinkSeconds, [this] { pisca(); });
}

void PedrasOndira::pisca() {
    if (!melado_) return;
    if (cor1_) {
        pedra->sprite = cores[2];
        pedra->node().SetActive(true);
        cor1_ = false;
    } else {
        pedra->node().SetActive(false);
        cor1_ = true;
    }
}

void PedrasOndira::setFeito() {
    melado_ = false;
    CancelInvoke("pisca");
    pedra->sprite = cores[1];
    pedra->node().SetActive(true);
    txtMelado->text.clear();
    txtNum->node().position = origin_;
}

void PedrasOndira::normaliza() {
    melado_ = false;
    CancelInvoke("pisca");
    pedra->node().SetActive(false);
    txtMelado->text.clear();
    txtNum->node().position = origin_;
}

// The card

CartelaOndira::CartelaOndira() : PatternCard(kOndessaCard) {}

// Bets 1 to 9 are their own index. Larger ones share those backgrounds: 15 shows 5, 25 shows 7 and
// 50 shows 8. Whatever is left, such as 10 or 0, shows 9, so the result stays within 1 to 9.
int CartelaOndira::FundoOf(int bet) {
    if (bet >= 1 && bet <= 9) return bet;
    switch (bet) {
        case 15: return 5;
        case 25: return 7;
        case 50: return 8;
        default: return 9;
    }
}

AudioClip CartelaOndira::SoundOf(PatternId id, bool jackpot) {
    return std::string("ondessa/prize/") + (jackpot ? "jackpot" : kPrizeSounds[static_cast<std::size_t>(id)]);
}

void CartelaOndira::setNum(int index, int number) {
    PatternCard::setNum(index, number);
    pedras.at(index)->setNum(number);
}

void CartelaOndira::setAposta(int bet) {
    txtAposta->text = ToStringNumber(bet);
    const auto index = static_cast<std::size_t>(FundoOf(bet));
    // A bet with no background in `fundos` keeps the one already shown.
    if (index < fundos.size()) fundo->sprite = fundos[index];
}

void CartelaOndira::Reset() {
    PatternCard::Reset();
    fila_.clear();
    showing_ = false;
    sndCtl->Stop();
    sndMelada->Stop();
    animados->end();
    for (PedrasOndira* pedra : pedras) pedra->normaliza();
    for (MiniPremioOndira* mini : miniPremio) mini->reset();
    for (Text* value : txtValores) value->SetColor(kValue);
    escondeLinhas();
    txtGanho->text = "0";
}

bool CartelaOndira::IsPlayingPremioAnimation() const { return sndCtl->IsPlaying() || showing_; }

// The wins that were still to be shown are shown at once, without their sounds.
void CartelaOndira::StopPremioAnimation() {
    PatternCard::StopPremioAnimation();
    // The win on show has already left the queue, so the loop below deals just with those that had
    // not had their turn.
    StopRoutine("wins");
    showing_ = false;
    sndCtl->Stop();
    animados->end();
    for (; !fila_.empty(); fila_.pop_front()) {
        const Win& win = fila_.front();
        LightRow(win.id, win.cells);
        for (const int cell : win.cells) pedras[cell]->setFeito();
    }
    escondeLinhas();
}

bool CartelaOndira::ShowsOverlay(PatternId id) const {
    const Node* overlay = linhas[static_cast<std::size_t>(id)];
    return overlay && overlay->activeSelf();
}

void CartelaOndira::marca(int cell) { pedras[cell]->marca(); }

void CartelaOndira::OnNearMiss(const PatternRule& rule, int cell, int value) {
    pedras[cell]->setMelado(ToStringNumber(value));
    miniPremio[rule.level]->pisca(cell);
    // Several near misses may come in while the sound runs, and they don't start it over.
    if (rule.id == Full && !sndMelada->IsPlaying()) sndMelada->Play();
}

void CartelaOndira::OnChecked() { ShowPrize(); }

void CartelaOndira::ShowRefresh(const CardReport& report) {
    PatternCard::ShowRefresh(report);
    ShowPrize();
}

void CartelaOndira::ShowPrize() {
    txtGanho->text = ToStringNumber(getPremio());
    for (PedrasOndira* pedra : pedras) pedra->sync();
}

// Each win holds the card for its sound, and they are shown one after another.
void CartelaOndira::OnMade(const PatternRule& rule, CellSet cells) {
    // The jackpot counts for the full card alone. The flag travels with the win, because sound,
    // overlays, banner and amount all depend on it.
    const bool jackpot = rule.id == Full && Rules().WonJackpot();
    if (rule.id == Full) sndMelada->Stop();
    AddPause(SoundOf(rule.id, jackpot).length());
    fila_.push_back({rule.id, cells, jackpot});
    // One routine serves the whole queue, so a win that arrives while it runs is just added; a
    // second routine would show two at once. The win has to be queued first, since the routine
    // ends as soon as it finds the queue empty.
    if (!showing_) StartRoutine(ShowWins(), "wins");
}

Routine CartelaOndira::ShowWins() {
    showing_ = true;
    while (!fila_.empty()) {
        // Copied, not referenced: the pop destroys the queue's element, and the win is still
        // needed after it.
        const Win win = fila_.front();
        fila_.pop_front();
        const float seconds = SoundOf(win.id, win.jackpot).length();
        Present(win, seconds);
        co_await Seconds(seconds);
    }
    showing_ = false;
}

void CartelaOndira::Present(const Win& win, float seconds) {
    const AudioClip sound = SoundOf(win.id, win.jackpot);
    sndCtl->PlayOneShot(sound);
    const auto show = [this](PatternSet patterns, bool shown) {
        for (const PatternId id : patterns) {
            if (Node* overlay = linhas[static_cast<std::size_t>(id)]) overlay->SetActive(shown);
        }
    };
    int banner = 0;
    switch (win.id) {
        case Full:
            // A full card clears the earlier overlays and then shows the three lines together,
            // except for the jackpot, which leaves the card bare under its banner.
            escondeLinhas();
            if (!win.jackpot) show(kLines, true);
            banner = win.jackpot ? kBannerAcumulado : kBannerBingo;
            break;
        case Perimetro:
            show({Perimetro}, true);
            show(kUnderPerimetro, false);
            banner = kBannerPerimetro;
            break;
        case Almost:
            show({Almost}, true);
            show(kUnderAlmost, false);
            banner = kBannerDuploTriangulo;
            break;
        case Dupla:
            // The double line has no overlay of its own, so it borrows those of the lines that lie
            // wholly within its cells: a win on the first and third lines lights these two and
            // leaves the second dark.
            for (const PatternId line : kLines) {
                if (win.cells.ContainsAll(Table()[line].cells)) show({line}, true);
            }
            break;
        default: show({win.id}, true); break;
    }
    LightRow(win.id, win.cells);
    // Not awaited, so the stones change while the win's sound is still playing.
    StartRoutine(animaBloco(win.cells));
    // A full card leaves the other banners unshown.
    const bool outdone = banner != 0 && banner < kBannerBingo && Rules().IsFull();
    // The comparison works because the banner numbers rise with rank: 10 and 11 give way on a full
    // card, while 12 and 13 are shown. Single lines and small patterns keep 0 and have no banner.
    if (banner != 0 && !outdone) {
        // The jackpot shows the accumulated sum as it is. Other prizes are worked out from the
        // bet: a pattern that pays 10 shows 50 at a bet of 5.
        const int amount = win.jackpot ? Rules().acumulado : Table()[win.id].pays * Rules().aposta;
        animados->Show(banner, seconds, ToUpperInvariant(Localized(win.jackpot ? "Acumulado" : PatternName(win.id))),
                       ToStringNumber(amount));
    }
}

// The row of the pay column shows the tier as won.
void CartelaOndira::LightRow(PatternId id, CellSet cells) {
    const auto level = static_cast<std::size_t>(Table()[id].level);
    miniPremio[level]->marca(cells);
    if (level < txtValores.size()) txtValores[level]->SetColor(kValueWon);
}

// Leaves the overlay up for a second, then turns the cells one by one; the fifteen cells of a full
// card take about 0.3 s.
Routine CartelaOndira::animaBloco(CellSet cells) {
    co_await Seconds(kBeforeDone);
    escondeLinhas();
    for (const int cell : cells) {
        pedras[cell]->setFeito();
        co_await Seconds(kDoneCellSeconds);
    }
}

void CartelaOndira::escondeLinhas() {
    for (Node* overlay : linhas) {
        if (overlay) overlay->SetActive(false);
    }
}

}  // namespace vorandel
