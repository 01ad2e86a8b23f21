// The tuning editor of development builds: a form over the outcome engines' record and the player's coins. What it
// saves into the record lasts only as long as the application, and some of it reaches only engines that are made
// afterwards.
#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/scene/component.h"

namespace vorandel {

class Button;
class InputField;
class Text;
struct StatsParameters;

class RaffleSettings final : public Component {
public:
    static constexpr char kScene[] = "RaffleSettings";

    // Where a field's value is kept: a whole number of the record, a fraction of it that shows as a percentage, or the
    // balance.
    using Count = std::function<int&(StatsParameters&)>;
    using Fraction = std::function<double&(StatsParameters&)>;
    struct Credits {};
    using Value = std::variant<Count, Fraction, Credits>;

    struct Field {
        InputField* input;
        Value value;
    };

    std::vector<Field> fields;       // in the order in which they are saved
    Text* inputFieldJson = nullptr;  // the whole record, to read
    Text* status = nullptr;
    Button* saveButton = nullptr;
    Button* clearDataButton = nullptr;
    Button* exitButton = nullptr;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void Load();
    // Stops at the first field that holds no number, and keeps the fields before it.
    void Save();
    void ClearData();
    void ShowJson();
    void Report(std::string message, bool good);
};

void BuildRaffleSettings(Node& scene);

}  // namespace vorandel
