// One case's hostile data, and the places where it is slipped to the running game.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/assets.h"
#include "lab/hostile/mutator.h"
#include "platform/backend/json_view.h"

namespace vorandel::lab {

enum class DataKind { Answers, Title, Preferences, Receipts, Pictures };
inline constexpr std::string_view kDataKindNames[] = {"answers", "title", "preferences", "receipts", "pictures"};

// The good data that is spoilt: what a player who has been everywhere leaves behind.
struct Samples {
    std::string dataFolder;
    std::map<std::string, PreferenceStore::Value> preferences;
    TextMap userData;
    TextMap titleData;
    std::vector<std::string> pictures;
    // Read once: their index takes longer to read than most cases to run.
    Assets assets;
};

class Attack {
public:
    static constexpr std::string_view kPictureAddress = "https://pictures.example/";

    // Title data that offers the first pictures as promotions.
    static std::string Promotions();

    Attack(DataKind kind, const Samples& samples, Random random) : kind(kind), samples(samples), mutator(random) {}

    // Before the login. The attack must outlive the services.
    void OnLaunch();
    // After it, because a login replaces most preferences and the store delivers nothing before.
    void OnLoggedIn();

    const DataKind kind;
    const Samples& samples;
    Mutator mutator;
    // The answers, records, preferences, receipts or pictures spoilt so far.
    int spoilt = 0;

private:
    void SpoilAnswers();
    void SpoilTitleData();
    void SpoilPreferences();
    void SpoilReceipts();
    void SpoilPictures();
};

}  // namespace vorandel::lab
