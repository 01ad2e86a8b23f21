// The perimeter game that a perimeter on an Ondessa card leads to: five rows of hidden tokens ("Ondira") on the sea
// bed, one pick a row from the top. Values add up; symbols stop the game, add the whole row, double the total or take
// every value of the board. The anchor marks the row in play and the submarine comes down to the row just played. The
// game reports its total once, 3 s after it ends: after row five, on a stop or a take-all, or when its 30 seconds are
// up.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "bingo/rules/ondessa_bonus_rules.h"
#include "engine/audio/audio_source.h"
#include "engine/draw/sprite.h"
#include "engine/scene/component.h"

namespace vorandel {

class Button;
class Image;
class RecebeBonusOndessa;
class Text;
class TimeBar;

// One token: its background, the mark of a picked token, the symbol or the value that it hides, and its button.
class Ondira final : public Component {
public:
    Image* fundo = nullptr;
    std::array<Sprite, 2> fundos;  // [0] pickable, [1] idle
    Node* marca = nullptr;
    Image* simbolo = nullptr;
    std::array<Sprite, 4> simbolos;  // by symbol
    Text* txtValor = nullptr;
    Button* btAbre = nullptr;

    // A symbol, or a value; hidden and idle.
    void Esconde(int content);
    void ativa();
    // Shows what it hides: bright on the pearl when picked (`sel`) or when everything shows (`todas`), dimmed on the
    // stone otherwise. It can't be picked any more. Returns the content.
    int Abre(bool sel, bool todas);

    int premio() const { return premio_; }
    bool pickable() const;

private:
    int premio_ = 0;
};

class BonusPerimetroOndira final : public Component {
public:
    RecebeBonusOndessa* controller = nullptr;
    std::array<std::vector<Ondira*>, ondessa_bonus::perimeter::kRows> linhas;  // from the top
    Text* txtTotal = nullptr;
    std::array<Text*, ondessa_bonus::perimeter::kRows - 1> txtOld{};  // the total after each of the first four rows
    Node* submarino = nullptr;
    Vec2 startPos;
    Node* ancora = nullptr;
    AudioSource* sndCtl = nullptr;
    AudioSource* sndBgm = nullptr;
    std::array<AudioClip, 4> sndSimbolos;  // by symbol
    std::vector<AudioClip> sndNums;        // by the place of a picked value in its row
    TimeBar* sldTimer = nullptr;

    // The tokens' buttons, with their place in the row.
    void abreLinha1(int index) { abreLinha(0, index); }
    void abreLinha2(int index) { abreLinha(1, index); }
    void abreLinha3(int index) { abreLinha(2, index); }
    void abreLinha4(int index) { abreLinha(3, index); }
    void abreLinha5(int index) { abreLinha(4, index); }

    // Deals this board in place of the one drawn when the game was shown; before the first pick.
    void Deal(const ondessa_bonus::perimeter::Board& board);

    int total() const { return round_ ? round_->total() : 0; }
    // Between the deal and the end.
    bool playing() const { return ready_ && !fim_; }
    bool fim() const { return fim_; }
    bool pausado() const { return pausado_; }

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    void reset();
    void abreLinha(int row, int index);
    void Reveal(const ondessa_bonus::perimeter::Round::Pick& pick, int row, int index);
    void OpenRow(int row);
    void MoveTo(Node& marker, int row, int index);
    void ShowTotals();
    void tempo();
    void endBonus();
    void termina();
    void playSnd(const AudioClip& clip);
    Routine pausa(double seconds);

    std::optional<ondessa_bonus::perimeter::Round> round_;
    bool ready_ = false;
    bool fim_ = false;
    bool pausado_ = false;
    bool reported_ = false;
};

}  // namespace vorandel
