/*
 * Draws one card cell as plain, marked or a near win that alternates between two looks. setMelado
 * ranks the near wins it is given and fills the badges and their sum, sync restarts the blink, and
 * the repeating pisca repaints while melado_ holds. marca and normaliza end the near win. The free
 * centre takes the same calls but never gets badges or a sum.
 */
#include "machines/farvelum_senquet_zelvar/farvelum3/pedra_farvelum3.h"

#include <string>

#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/scene/node.h"
#include "foundation/prefs.h"

namespace vorandel {
namespace {

constexpr int kTopTier = 11;
constexpr Vec2 kLifted{0, 5};
constexpr Color kBlinkRed{1, 0, 0, 1};

}  // namespace

void PedraFarvelum3::OnStart() {
    if (!started_) origin_ = txtNumero->node().position;
    started_ = true;
    ReadLetter();
    Blink();
}

void PedraFarvelum3::Blink() {
    CancelInvoke("pisca");
    InvokeRepeating("pisca", 0, kBlinkSeconds, [this] { pisca(); });
}

void PedraFarvelum3::setNum(int number) {
    // setNum may run before OnStart, so whichever comes first records the number's resting place,
    // and started_ keeps a later call from recording a lifted one.
    if (!started_) origin_ = txtNumero->node().position;
    started_ = true;
    txtNumero->text = meio ? "" : std::to_string(number);
}

// The centre keeps the magician on every background that it takes.
void PedraFarvelum3::SetBackground(int code) {
    if (!meio) {
        Fundo->sprite = cores.at(static_cast<std::size_t>(code));
    } else if (code == preto) {
        Fundo->sprite = gatinhoMarcado;
    } else if (code == vermelho) {
        Fundo->sprite = gatinhoVermelho;
    } else {
        Fundo->sprite = gatinhos[0];
    }
}

// The place is set from origin_ rather than added to, so lifting twice still raises the number by
// 5 and lowering restores it exactly.
void PedraFarvelum3::LiftNumber(bool up) {
    if (started_) txtNumero->node().position = up ? origin_ + kLifted : origin_;
}

void PedraFarvelum3::ClearBadges() {
    for (Image* badge : miniLinha) badge->node().SetActive(false);
    curLinha1_ = curLinha2_ = -1;
    valorMelado_ = valorMelado2_ = 0;
    melado2_ = false;
}

void PedraFarvelum3::ReadLetter() {
    letra_ = Prefs::GetLetra();
    if (std::ssize(miniLinhas) > kLetterTier && letra_ < std::ssize(letras)) {
        miniLinhas[kLetterTier] = letras[static_cast<std::size_t>(letra_)];
    }
}

void PedraFarvelum3::normaliza() {
    melado_ = false;
    if (meio) {
        Fundo->sprite = gatinhos[0];
    } else {
        melCor_ = cinza;
        ClearBadges();
        SetBackground(branco);
        txtNumero->SetColor(kBlack);
    }
    txtMelado->text.clear();
    ReadLetter();
    LiftNumber(false);
}

void PedraFarvelum3::marca() {
    melado_ = false;
    SetBackground(preto);
    txtNumero->SetColor(kWhite);
    txtMelado->text.clear();
    ClearBadges();
    LiftNumber(false);
}

// melado_ stays as it was, so on a near-win cell the next pisca paints over this background.
void PedraFarvelum3::setPreto() {
    SetBackground(preto);
    txtNumero->SetColor(kWhite);
}

void PedraFarvelum3::setVermelho() {
    SetBackground(vermelho);
    txtNumero->SetColor(kBlack);
}

void PedraFarvelum3::ShowBadge(int which, int tier, int value) {
    Image& badge = *miniLinha[static_cast<std::size_t>(which)];
    badge.sprite = miniLinhas.at(static_cast<std::size_t>(tier));
    badge.node().SetActive(true);
    (which == 0 ? curLinha1_ : curLinha2_) = tier;
    (which == 0 ? valorMelado_ : valorMelado2_) = value;
}

// Badge 1 holds the highest value seen, badge 2 another tier's lower one.
void PedraFarvelum3::setMelado(int value, int tier, int code) {
    if (meio) {
        melado_ = true;
        return;
    }
    if (tier > kTopTier) tier = kLetterTier;
    if (!melado_ && !melado2_) {
        ShowBadge(0, tier, value);
        melCor_ = code;
        melado_ = true;
    } else if (melado_ && !melado2_ && tier != curLinha1_) {
        ShowBadge(1, tier, value);
        melado2_ = true;
    }
    // Tier 5 at 40 and then tier 3 at 10 fill both badges and show 50; tier 4 at 20 then replaces
    // the 10, and the sum becomes 60.
    if (melado_ && melado2_) {
        if (value > valorMelado_) {
            ShowBadge(0, tier, value);
            melCor_ = code;
        } else if (value > valorMelado2_ && tier != curLinha1_) {
            ShowBadge(1, tier, value);
            melCor_ = code;
        }
    }
    // A tier holds one badge at most. If tier 3 at 60 follows tier 5 at 40 and tier 3 at 10, the
    // first badge takes tier 3 and the second is dropped, leaving 60 rather than 70.
    if (curLinha1_ == curLinha2_) {
        miniLinha[1]->node().SetActive(false);
        melado2_ = false;
        valorMelado2_ = 0;
        curLinha2_ = -1;
    }
    txtMelado->text = std::to_string(valorMelado_ + valorMelado2_);
    LiftNumber(true);
}

void PedraFarvelum3::sync() {
    if (melado_) {
        // pisca flips cor1_ before it paints, so starting from true makes its first paint the same
        // near-win look that is set here.
        cor1_ = true;
        SetBackground(meio ? branco : melCor_);
        if (!meio) txtNumero->SetColor(kBlack);
        Blink();
    }
    ReadLetter();
}

void PedraFarvelum3::pisca() {
    if (!melado_) return;
    cor1_ = !cor1_;
    if (meio) {
        Fundo->sprite = gatinhos[cor1_ ? 1 : 0];
        return;
    }
    const Color ink = cor1_ ? kBlinkRed : kBlack;
    SetBackground(cor1_ ? branco : melCor_);
    txtMelado->SetColor(ink);
    for (Image* badge : miniLinha) badge->color = ink;
    txtNumero->SetColor(kBlack);
}

}  // namespace vorandel
