#include "machines/legacy/farvelum3/letras.h"

#include <algorithm>

#include "engine/core/geometry.h"
#include "engine/draw/text.h"
#include "engine/motion/animator.h"
#include "engine/scene/node.h"
#include "foundation/prefs.h"
#include "machines/farvelum_senquet_zelvar/farvelum3/farvelum3.h"

namespace vorandel {
namespace {

constexpr char kState[] = "state";
constexpr int kLastLetter = Letras::kLetters - 1;

// The flying copy's scale: it swells to each of these in turn by its step, and then shrinks on its way to the letter.
struct Swing {
    float to, step;
};
constexpr Swing kSwings[] = {{0.06f, 0.003f}, {0.04f, -0.002f}, {0.08f, 0.001f}, {0.05f, -0.001f}};
constexpr float kHidden = 0.001f;
constexpr float kGone = 0.005f;
constexpr float kFlightStep = 0.01f * kUnit;  // toward the letter, each time the copy shrinks by kShrink
constexpr float kShrink = 0.001f;

void SetScale(Node& node, float scale) { node.scale = Uniform(scale); }

}  // namespace

int Letras::feitas() { return Prefs::GetLetra(); }

void Letras::OnStart() {
    Marcadas();
    animando = false;
}

void Letras::Colour(int l, Color color) {
    if (letra[l]) letra[l]->SetColor(color);
}

void Letras::Marcadas() {
    const int n = feitas();
    if (n <= 0) {
        Colour(0, kAtual);
        if (Letra) Letra->SetInteger(kState, 0);
        return;
    }
    // Past the last letter the whole word is done, and none is current.
    for (int l = 0; l < std::min(n, kLetters); ++l) Colour(l, kFeita);
    if (n > kLastLetter) return;
    Colour(n, kAtual);
    if (Letra) Letra->SetInteger(kState, n);
}

void Letras::preparaLetra(int l) {
    if (!rect5x5::IsLetter(l)) return;
    Colour(l, kAtual);
    if (!efeito) return;
    SetScale(*efeito, kHidden);
    if (auto* text = efeito->Get<Text>()) text->text.clear();
}

void Letras::setFeito(int l) {
    if (!rect5x5::IsLetter(l)) return;
    animando = true;
    if (efeito) {
        Node& copy = *efeito;
        if (auto* text = copy.Get<Text>(); text && letra[l]) text->text = letra[l]->text;
        // No frame passes in here, so the player only ever sees where the copy ends.
        float scale = kHidden;
        for (const auto [to, step] : kSwings) {
            while (step > 0 ? scale < to : scale > to) scale += step;
        }
        const Vec2 target = letra[l] ? letra[l]->node().WorldPosition() : copy.WorldPosition();
        while (scale > kGone) {
            copy.SetWorldPosition(MoveTowards(copy.WorldPosition(), target, kFlightStep));
            scale -= kShrink;
        }
        SetScale(copy, scale);
        if (auto* text = copy.Get<Text>()) text->text.clear();
    }
    Colour(l, kFeita);
    if (l == kLastLetter) {
        if (setLetra) {
            setLetra(0);
        } else if (auto* machine = Bingo::Get<Farvelum3>()) {
            machine->SetLetra(0);
        }
    }
    animando = false;
}

}  // namespace vorandel
