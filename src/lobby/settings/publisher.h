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

    void Fields(JsonFields& json);
};

}  // namespace vorandel
