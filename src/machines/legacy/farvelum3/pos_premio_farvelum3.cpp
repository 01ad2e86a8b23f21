/*
 * Fills a small panel slot by slot with prizes and keeps the sum of their values, while a
 * repeating timer swaps the panel between two colour schemes. `showPos` writes to the slot at
 * `posIndex`, moves it on and starts the timer if `piscando` is not yet set; `removePos` finds a
 * slot by the prize recorded in it. `blink` reads `ativo`, `myBack` and `vm`, which the other
 * methods prepare. `OnStart` has to run first, since it fills the colours that `showPos` copies.
 */
#include "machines/legacy/farvelum3/pos_premio_farvelum3.h"

#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/motion/animator.h"
#include "engine/scene/node.h"
#include "foundation/formatter_utils.h"

namespace vorandel {
namespace {

constexpr char kBlink[] = "blink";
constexpr Color kRed = {1, 0, 0, 1};

// Keeps `premio` within `mostrando`, which has one flag for each of the 28 prizes.
bool IsPrize(int premio) { return premio >= 0 && premio < PosPremioFarvelum3::kPrizes; }

void Tint(Node* node, Color color) {
    if (!node) return;
    if (auto* image = node->Get<Image>()) image->color = color;
}

}  // namespace

void PosPremioFarvelum3::OnStart() {
    // Green, red, yellow, blue, orange, grey, pink and purple.
    cores = {Rgb(0x13ef0f), Rgb(0xff0606), Rgb(0xf3f006), Rgb(0x0f85fd),
             Rgb(0xffb00c), Rgb(0xb6b4b2), Rgb(0xff10ff), Rgb(0x980ef4)};
    for (int slot = 0; slot < kSlots; ++slot) ShowSlot(slot, false);
    if (txtValor) txtValor->text.clear();
}

// Returns a reference so that callers can write the record too. Any slot but 0 and 1 falls to the
// third field, so callers keep to 0 to 2.
int& PosPremioFarvelum3::Recorded(int slot) {
    switch (slot) {
        case 0: return posAtivo0;
        case 1: return posAtivo1;
        default: return posAtivo2;
    }
}

void PosPremioFarvelum3::ShowSlot(int slot, bool shown) {
    if (pos[slot]) pos[slot]->SetActive(shown);
}

void PosPremioFarvelum3::ShowValue() {
    if (txtValor) txtValor->text = FormatterUtils::ToStringNumber(valorAtual);
}

void PosPremioFarvelum3::ClearSlots() {
    if (txtValor) txtValor->text.clear();
    for (int slot = 0; slot < kSlots; ++slot) {
        ShowSlot(slot, false);
        ativo[slot] = false;
        mostrando[slot] = false;
    }
    if (rend) rend->color = kClear;
}

void PosPremioFarvelum3::StartBlinking() {
    // A second timer beside the first would flip `vm` twice in each interval, so the old one goes
    // first.
    CancelInvoke(kBlink);
    InvokeRepeating(kBlink, 0, kBlinkSeconds, [this] { blink(); });
}

void PosPremioFarvelum3::StopBlinking() { CancelInvoke(kBlink); }

void PosPremioFarvelum3::showPos(int premio, int valor, int cor) {
    if (!IsPrize(premio) || mostrando[premio]) return;
    // The card's code goes through `tcolor` first: code 0 gives index 2, yellow, and code 3 gives
    // index 0, green. A code out of range keeps the last colour.
    if (cor >= 0 && cor < kCores) myBack = cores[tcolor[cor]];
    if (posIndex < kSlots) {
        mostrando[premio] = true;
        Recorded(posIndex) = premio;
        if (premio != kCheia) {
            ShowSlot(posIndex, true);
            if (auto* animator = pos[posIndex] ? pos[posIndex]->Get<Animator>() : nullptr) {
                animator->SetInteger("state", premio);
            }
        }
        // The first slot starts the sum anew: 50 and then 30 shows 50 and then 80.
        valorAtual = posIndex == 0 ? valor : valorAtual + valor;
        ShowValue();
        ativo[posIndex] = true;
        ++posIndex;
    }
    if (!piscando) {
        piscando = true;
        StartBlinking();
    }
}

void PosPremioFarvelum3::blink() {
    if (!vm) {
        if (txtValor) txtValor->SetColor(kRed);
        for (int slot = 0; slot < kSlots; ++slot) {
            if (ativo[slot]) Tint(pos[slot], kRed);
        }
        if (rend) rend->color = kWhite;
    } else {
        if (rend) rend->color = myBack;
        for (int slot = 0; slot < kSlots; ++slot) {
            if (ativo[slot]) Tint(pos[slot], kBlack);
        }
        if (txtValor) txtValor->SetColor(kBlack);
    }
    vm = !vm;
}

void PosPremioFarvelum3::removePos(int premio, int valor) {
    if (premio == kCheia) {
        StopBlinking();
        ClearSlots();
        return;
    }
    for (int slot = 0; slot < kSlots; ++slot) {
        if (Recorded(slot) != premio) continue;
        ShowSlot(slot, false);
        ativo[slot] = false;
        mostrando[slot] = false;
        Recorded(slot) = -1;
        // Taking 30 from 80 leaves 50 on show; taking 80 would leave nothing, so the text, slots
        // and background are cleared instead of showing zero.
        if (valorAtual <= 0 || valorAtual - valor <= 0) {
            ClearSlots();
        } else {
            valorAtual -= valor;
            ShowValue();
        }
        if (posIndex > 0) --posIndex;
        return;
    }
}

void PosPremioFarvelum3::reset() {
    for (int slot = 0; slot < kSlots; ++slot) {
        ShowSlot(slot, false);
        ativo[slot] = false;
        Recorded(slot) = -1;
    }
    if (txtValor) txtValor->text.clear();
    piscando = vm = false;
    StopBlinking();
    posIndex = 0;
    mostrando.fill(false);
    if (rend) rend->color = kClear;
}

void PosPremioFarvelum3::setMarcado() {
    // While the timer runs, the next `blink` paints the background again.
    if (rend) rend->color = kClear;
}

void PosPremioFarvelum3::sync() { StartBlinking(); }

}  // namespace vorandel
