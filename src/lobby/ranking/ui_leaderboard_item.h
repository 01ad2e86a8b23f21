// One player of the ranking, as a row of the table or a step of the podium: place, picture, name and score.
#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace vorandel {

class Image;
class Text;
struct RankEntry;

class UILeaderboardItem final : public Component {
public:
    static constexpr const char* Tag = "UILeaderboardItem";
    static constexpr int kPrizePlaces = 3;

    Image* picImg = nullptr;
    Image* background = nullptr;
    Text* txtName = nullptr;
    Text* txtScore = nullptr;
    Text* txtRank = nullptr;    // none where a medal tells the place
    Text* coinValue = nullptr;  // the prize, where the place has one
    Color myselfColor{0, 0.7372549f, 0, 0.5f};
    Color otherColor{0, 0, 0, 0.5f};

    std::string myNickname;
    std::string myId;

    // `rank` counts from 1.
    void UpdateUI(int rank, const std::string& playerNickname, int score, const std::string& avatarUrl,
                  const std::string& playfabId);
    void UpdateUI(const RankEntry& entry);
    void PopulateEmpty(int rank) { UpdateUI(rank, "", 0, "", ""); }
    bool IsMyself() const;

private:
    void RetrieveAndSetPlayerAvatar(const std::string& playfabId, const std::string& avatarUrl);
    void SetAvatar(int index, const std::string& avatarUrl);
    void SetDefaultAvatar();

    // Counts the fillings, so that a picture asked for an earlier one is known to be another player's.
    int filling_ = 0;
};

}  // namespace vorandel
