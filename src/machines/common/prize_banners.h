// The banners with which a card celebrates its big prizes. A machine keys one template to each prize that has a
// banner; showing a prize builds a copy in front of the card and its siblings, which becomes the card's celebration on
// show in place of any that was still running. Each banner removes itself when it is over.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace vorandel {

class Cartela;
class Node;

// What a banner is told when it is shown.
struct BannerShow {
    int prize = 0;   // the card's code of the prize
    int modo = 0;    // the banner's own variant of it, as a full card or a jackpot under one template
    int amount = 0;  // for a sign that shows it: the jackpot, say
};

struct BannerTemplate {
    std::string name;
    // Over the card, at its place; otherwise over the whole cabinet, at the origin of the card's parent.
    bool overCard = true;
    std::function<void(Node& root, const BannerShow& show)> build;
};

class PrizeBanners {
public:
    void Add(int prize, BannerTemplate banner);
    bool Has(int prize) const { return templates_.contains(prize); }
    // Builds the banner of `show.prize` and hands it to the card. The prize must have a template.
    Node& Show(Cartela& card, const BannerShow& show) const;

private:
    std::map<int, BannerTemplate> templates_;
};

}  // namespace vorandel
