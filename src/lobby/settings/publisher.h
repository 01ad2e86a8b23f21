// Who publishes the game and where to find them, from assets/config/Publisher.json.
#pragma once

#include <string>
#include <vector>

namespace vorandel {

class JsonFields;

// Another game of the publisher's.
struct GameLink {
    std::string title;
    std::string sprite;
    std::string link;  // its store page

    void Fields(JsonFields& json);
};

struct Publisher {
    static Publisher Load();

    std::string productName;
    std::string supportEmail;
    std::vector<GameLink> games;
    // The game's page in the store is the one followed by the other.
    std::string storePage;
    std::string applicationId;
    // The advert units, and the devices that get test adverts only.
    std::string interstitialId;
    std::string videoAdId;
    std::vector<std::string> deviceIds;

    void Fields(JsonFields& json);
};

}  // namespace vorandel
