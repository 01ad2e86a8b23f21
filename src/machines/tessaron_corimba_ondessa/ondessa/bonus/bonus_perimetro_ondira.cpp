/*
 * Runs one showing of the perimeter game, in which the player picks one token in each row from the
 * top down. OnEnable deals and covers the board, and reset then opens the first row and starts the
 * countdown. abreLinha checks a press and passes it to round_, which holds the rules and the
 * totals; Reveal turns the resulting pick into pictures, sounds and marker moves and opens the
 * next row. A final pick or an empty bar leads to endBonus, and termina reports the total after a
 * wait.
 */
#include "machines/tessaron_corimba_ondessa/ondessa/bonus/bonus_perimetro_ondira.h"

#include <string>

#include "engine/core/debug_log.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/motion/tween.h"
#include "engine/ui/button.h"
#include "foundation/formatter_utils.h"
#include "foundation/sound_manager.h"
#include "machines/tessaron_corimba_ondessa/ondessa/bonus/bonus_ondessa.h"
#include "machines/tessaron_corimba_ondessa/ondessa/bonus/time_bar.h"

namespace vorandel {
namespace {

using namespace ondessa_bonus::perimeter;

constexpr Color kBright = kWhite;
constexpr Color kDimmed{1, 1, 1, 0.5f};
constexpr Color kPickedValue{0, 0, 1, 1};
// The submarine comes down beside this token of the row just played.
constexpr int kSubmarineToken = 7;
constexpr float kMarkerSeconds = 0.4f;

}  // namespace

// Takes the content but shows none of it, and leaves the button dead; a token can be picked only
// after ativa.
void Ondira::Esconde(int content) {
    premio_ = content;
    fundo->sprite = fundos[1];
    marca->SetActive(false);
    simbolo->node().SetActive(false);
    txtValor->text.clear();
    txtValor->node().SetActive(false);
    btAbre->interactable = false;
}

void Ondira::ativa() {
    fundo->sprite = fundos[0];
    btAbre->interactable = true;
}

// `sel` marks the player's own pick and `todas` a token shown as part of a whole row or board;
// either makes it bright, and neither leaves it dimmed. The content is either a value, written as
// text, or a symbol's index into simbolos.
int Ondira::Abre(bool sel, bool todas) {
    const bool bright = sel || todas;
    fundo->sprite = fundos[bright ? 0 : 1];
    if (IsValue(premio_)) {
        txtValor->node().SetActive(true);
        txtValor->text = std::to_string(premio_);
        txtValor->SetColor(bright ? kPickedValue : kDimmed);
    } else {
        simbolo->sprite = simbolos[premio_];
        simbolo->color = bright ? kBright : kDimmed;
        simbolo->node().SetActive(true);
        txtValor->text.clear();
    }
    marca->SetActive(sel);
    btAbre->interactable = false;
    return premio_;
}

bool Ondira::pickable() const { return btAbre->interactable && node().activeInHierarchy(); }

void BonusPerimetroOndira::OnStart() { SoundManager::ConfigAudios(node()); }

void BonusPerimetroOndira::OnEnable() {
    CancelInvoke();
    // ready_ must be cleared before Deal, which would otherwise call reset at once and skip the
    // opening wait.
    ready_ = fim_ = pausado_ = reported_ = false;
    Deal(ondessa_bonus::perimeter::Deal(controller ? controller->BonusDeal() : SharedRandom()));
    submarino->position = startPos;
    // Has to follow Deal, since the totals are read from round_, which is empty until the first
    // deal.
    ShowTotals();
    sldTimer->Set(ondessa_bonus::kSeconds);
    Invoke("reset", ondessa_bonus::kDealSeconds, [this] { reset(); });
}

// Whatever was still to come of this showing goes with it, the report too.
void BonusPerimetroOndira::OnDisable() {
    CancelInvoke();
    ready_ = false;
}

void BonusPerimetroOndira::Deal(const Board& board) {
    round_.emplace(board);
    for (int row = 0; row < kRows; ++row) {
        for (int token = 0; token < kTokens; ++token) linhas[row][token]->Esconde(board[row][token]);
    }
    // A board dealt during play starts the game over, with a full bar and the first row open.
    if (ready_) reset();
}

void BonusPerimetroOndira::reset() {
    OpenRow(0);
    // A move still under way would go on changing the position set below.
    tween::Stop(*submarino);
    submarino->position = startPos;
    ShowTotals();
    CancelInvoke("tempo");
    InvokeRepeating("tempo", 1, 1, [this] { tempo(); });
    sldTimer->Set(ondessa_bonus::kSeconds);
    sndBgm->loop = true;
    sndBgm->Play();
    pausado_ = fim_ = false;
    ready_ = true;
}

void BonusPerimetroOndira::abreLinha(int row, int index) {
    // The order counts: round_ is read only once playing() holds, and both indices are checked
    // before they reach linhas.
    if (!playing() || row != round_->row() || index < 0 || index >= std::ssize(linhas[row])) return;
    if (!linhas[row][index]->pickable()) return;
    if (const auto pick = round_->Play(index)) Reveal(*pick, row, index);
}

void BonusPerimetroOndira::Reveal(const Round::Pick& pick, int row, int index) {
    Ondira& picked = *linhas[row][index];
    // The whole row is opened dimmed, then the picked token again in full colour with its mark.
    for (Ondira* token : linhas[row]) token->Abre(false, false);
    picked.Abre(true, false);

    if (pick.content == kStop) {
        playSnd(sndSimbolos[kStop]);
    } else if (IsValue(pick.content)) {
        // The sound goes by the token's place and not its value: any value found at token 2 plays
        // sndNums[2].
        playSnd(sndNums[index]);
    } else {
        playSnd(sndSimbolos[pick.content]);
    }

    if (pick.revealsBoard) {
        DebugPrint("Pegar Tudo!!!");
        for (const auto& tokens : linhas) {
            for (Ondira* token : tokens) {
                // Abre turns the button off again right after, so no token stays open to a pick.
                token->ativa();
                token->Abre(token == &picked, true);
            }
        }
        MoveTo(*ancora, kRows - 1, 0);
        MoveTo(*submarino, kRows - 1, kSubmarineToken);
    } else if (pick.content != kStop) {
        if (pick.revealsRow) {
            for (Ondira* token : linhas[row]) token->Abre(token == &picked, true);
        }
        // The anchor moves on to the row now open, while the submarine stops beside the one just
        // played: after row 1 they stand at rows 2 and 1.
        if (row < kRows - 1) OpenRow(row + 1);
        MoveTo(*submarino, row, kSubmarineToken);
    }
    ShowTotals();
    if (pick.ended) endBonus();
}

void BonusPerimetroOndira::OpenRow(int row) {
    for (Ondira* token : linhas[row]) token->ativa();
    MoveTo(*ancora, row, 0);
}

// Only up or down, to the height of that token.
void BonusPerimetroOndira::MoveTo(Node& marker, int row, int index) {
    // Token and marker have different parents, so the height is carried over in world coordinates
    // and turned back into the marker's own. On the built board, row 2 gives 138 - 2 * 90 = -42.
    const Vec2 token = linhas[row][index]->node().WorldPosition();
    const Vec2 target = marker.parent()->ToLocal({marker.WorldPosition().x, token.y});
    tween::MoveTo(marker, {marker.position.x, target.y}, {.time = kMarkerSeconds, .ease = Ease::OutCubic});
}

void BonusPerimetroOndira::ShowTotals() {
    txtTotal->text = FormatterUtils::ToStringNumber(total());
    for (int row = 0; row < std::ssize(txtOld); ++row) {
        const auto& after = round_->totalsAfter()[row];
        // Rows without a total yet are blanked, which also clears those of an earlier game.
        txtOld[row]->text = after ? FormatterUtils::ToStringNumber(*after) : std::string();
    }
}

void BonusPerimetroOndira::tempo() {
    // Ticks during a sound are dropped, so the bar stands still while it plays.
    if (pausado_) return;
    if (sldTimer->value() > 0) {
        sldTimer->Set(sldTimer->value() - 1);
    } else if (!fim_) {
        CancelInvoke("tempo");
        endBonus();
    }
}

// Once a showing. Whatever could still be picked is put away, and the bar stands.
void BonusPerimetroOndira::endBonus() {
    if (fim_) return;
    fim_ = true;
    round_->End();
    for (const auto& tokens : linhas) {
        for (Ondira* token : tokens) {
            // Tokens already revealed aren't pickable and keep their look; just the open, unplayed
            // ones go back to the idle background.
            if (!token->pickable()) continue;
            token->fundo->sprite = token->fundos[1];
            token->btAbre->interactable = false;
        }
    }
    CancelInvoke("tempo");
    sndBgm->Stop();
    DebugPrint("Fim");
    Invoke("termina", ondessa_bonus::kEndSeconds, [this] { termina(); });
}

void BonusPerimetroOndira::termina() {
    if (std::exchange(reported_, true)) return;
    controller->recebeBonus(total(), kBonusPerimetro);
}

void BonusPerimetroOndira::playSnd(const AudioClip& clip) {
    sndCtl->PlayOneShot(clip);
    StartRoutine(pausa(clip.length()), "pausa");
}

// A later sound may end the pause of an earlier one.
Routine BonusPerimetroOndira::pausa(double seconds) {
    pausado_ = true;
    co_await Seconds(seconds);
    pausado_ = false;
}

}  // namespace vorandel
