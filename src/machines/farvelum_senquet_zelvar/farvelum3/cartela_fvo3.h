// One of Farvelum3's four 5x5 cards, with its free centre. It shows what its `Rect5x5Rules` report, ball by ball: the
// cells marked, the patterns made with their sounds, overlays and pulsing tier borders, each holding the draw while
// its sound plays, and the near wins, in a new colour each, on the cells and on the tier's mini table. A card that
// makes the current letter lights it on the letter strip.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "bingo/cartela.h"
#include "bingo/rules/rect5x5_rules.h"
#include "engine/draw/sprite.h"

namespace vorandel {

class AudioSource;
class FadeBorda;
class Image;
class LetrasFarvelum3;
class MiniPremioFrv3;
class PedraFarvelum3;
class Text;
class VarColorFarvelum3;

class CartelaFvo3 final : public Cartela {
public:
    static constexpr double kFlashSeconds = 0.2;
    static constexpr int kCells = Rect5x5Rules::kCells;

    CartelaFvo3() : Cartela(CartelaType::Rect5x5) {}

    LetrasFarvelum3* letrasF = nullptr;
    Image* fundo = nullptr;
    std::vector<FadeBorda*> bordas;  // by tier
    std::vector<Sprite> fundos;      // five, chosen by bet
    std::vector<PedraFarvelum3*> pedras;
    std::vector<MiniPremioFrv3*> miniPremio;   // by tier
    std::array<Node*, 5> linhas{};             // a ribbon over each complete line
    std::map<Rect5x5Pattern, Node*> overlays;  // over the cells of each pattern that has one
    std::array<Node*, 8> Letras{};             // over the cells of each letter
    AudioSource* sndSuspense = nullptr;        // one short of the bingo or the full card
    Text* txtAposta = nullptr;
    Text* txtGanho = nullptr;
    VarColorFarvelum3* cores = nullptr;  // the machine's, shared by its cards
    Node* zoom = nullptr;                // optional: a star that flies off the card at its two top prizes

    void BindRules(CardRules& rules) override;
    const Rect5x5Rules& Rules() const { return static_cast<const Rect5x5Rules&>(Cartela::Rules()); }

    void setNum(int index, int number) override;
    void setAposta(int bet) override;
    void check(const CardReport& report) override;
    void ShowRefresh(const CardReport& report) override { Show(report); }
    void Reset() override;
    bool IsPlayingPremioAnimation() const override;
    void StopPremioAnimation() override;

    // The background of a bet, or -1 to keep the one on show.
    static int FundoOf(int bet);
    // The sound of a pattern, under the machine's "prize" folder.
    static std::string SoundOf(Rect5x5Pattern id, bool jackpot, int letter);
    bool IsShown(Rect5x5Pattern id) const;
    bool IsLineShown(int line) const;

private:
    void Show(const CardReport& report);
    void setmelado(const CardEvent& nearMiss);
    void OnMade(const CardEvent& made);
    void Celebrate(const std::string& sound, bool pauses = true);
    void ligaBloco(CellSet cells, int tier);
    void mostraLinhas();
    void ShowOverlay(Rect5x5Pattern id, bool shown);
    void FlyStar();
    Routine animaLinha(CellSet cells);
    void SyncAll();

    std::vector<std::string> playing_;  // the prize sounds started in this game
};

}  // namespace vorandel
