// How Ondessa's three bonus games meet the machine. The machine builds each game once into its scene, keeps it hidden,
// and shows its node to begin a game; the game deals, runs its 30-second bar, and once it has ended (and its board has
// stood for 3 s) reports its coins, exactly once per showing, to the receiver it was built with. The machine then hides
// the node. Nothing is reported after that report, nor while the node is hidden; a game shown again starts clean.
#pragma once

#include <initializer_list>

namespace vorandel {

class Node;
class Random;

// The second argument of `recebeBonus`.
enum BonusOndessaId : int {
    kBonusPerimetro = 0,  // BonusPerimetroOndira
    kBonusRoda = 1,       // BonusDTriangulo, the wheel
    kBonusOstras = 2,     // BonusOstra, the oysters
};

// What the games report through; the machine implements it.
class RecebeBonusOndessa {
public:
    virtual ~RecebeBonusOndessa() = default;
    // `valor` is in coins, independent of the bet.
    virtual void recebeBonus(int valor, int BonusId) = 0;
    // What the game on show deals its board, or draws its spin, from: the rules' own, so that the show draws nothing
    // of it.
    virtual Random& BonusDeal() = 0;
};

// The nodes that the builders return, hidden, each under `parent` and covering the machine while shown:
//   bonusPerimetro   = AddBonusPerimetro(scene, machine);
//   bonusDTriangulo  = AddBonusDTriangulo(scene, machine);   // the wheel, reports id 1
//   bonusDTriangulo2 = AddBonusOstra(scene, machine);        // the oysters, reports id 2
// Showing one (`SetActive(true)`) begins it; the machine hides it (`SetActive(false)`) in its `recebeBonus`.
Node& AddBonusPerimetro(Node& parent, RecebeBonusOndessa& receiver);
Node& AddBonusDTriangulo(Node& parent, RecebeBonusOndessa& receiver);
Node& AddBonusOstra(Node& parent, RecebeBonusOndessa& receiver);

// While one of the games is shown, `machine` isn't drawn, since the game covers the whole picture under the top bar;
// it goes on running all the same. `machine` is a node beside the games, not above them: the machine's cabinet, say.
void CoverWhileShown(Node& machine, std::initializer_list<Node*> games);

}  // namespace vorandel
