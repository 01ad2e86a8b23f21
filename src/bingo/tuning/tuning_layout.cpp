// These screens are for developers, so they show the record's own names and aren't translated.
#include "bingo/outcome/stats_parameters.h"
#include "bingo/tuning/raffle_settings.h"
#include "bingo/tuning/statistics_ui.h"
#include "engine/ui/scroll_view.h"
#include "foundation/kit/kit.h"
#include "foundation/screens/game_screen.h"

namespace vorandel {
namespace {

using Record = StatsParameters;

// Pairs a group of the record with the name it shows, so that a table can be built by a loop. The
// name also begins the names of the row's input fields, such as "lamporaLimits.level2".
template <class Group>
struct Named {
    const char* name;
    // A pointer to a member, not to data: it can be applied to whichever record is at hand.
    Group Record::*group;
};

constexpr Named<Record::GameLimits> kLimits[] = {
    {"lamporaLimits", &Record::LamporaLimits},     {"lamporaMobileLimits", &Record::LamporaMobileLimits},
    {"zelvarLimits", &Record::ZelvarLimits},       {"farvelum3Limits", &Record::Farvelum3Limits},
    {"farvelum2Limits", &Record::Farvelum2Limits},
};

constexpr Named<Record::ModeParameters> kModes[] = {
    {"badMode", &Record::BadMode},   {"mediumMode", &Record::MediumMode},     {"neutralMode", &Record::NeutralMode},
    {"luckMode", &Record::LuckMode}, {"moderateMode", &Record::ModerateMode},
};

constexpr float kRowHeight = 40;
constexpr float kTopRowY = 268;
constexpr float kTableX = -160;  // the left edge of the tables
constexpr float kColumnPitch = 148;
constexpr float kFirstColumnX = 100;
// Must match the weight columns of the "Probabilities" table; the prizes are indexed from 0 to 2.
constexpr int kFarvelumWeights = 3;

Button& AddToolButton(Node& parent, std::string name, std::string caption, const kit::ButtonOptions& options) {
    Button& button = kit::Button(parent, std::move(name), "", options);
    // The caption is written directly and the key left empty, which keeps it out of translation.
    kit::Caption(button).text = std::move(caption);
    return button;
}

// Fills the form from the top down.
class Form {
public:
    explicit Form(RaffleSettings& editor) : editor_(editor) {}

    // The left column. Its nine rows run from 228 down to -92, and the JSON well begins at -118,
    // so a tenth row would run into it.
    void AddGeneralValues() {
        y_ = kTopRowY;
        Heading("General", -616);
        // The member's type picks the kind of field: an int becomes a Count, and a double becomes
        // a Fraction, shown as a percentage. A member of another type fits neither and doesn't
        // compile.
        Single("maxRate", &Record::MaxRate);
        Single("highMaxRateOffset", &Record::HighMaxRateOffset);
        Single("spentStepReduction", &Record::SpentStepReduction);
        Single("minExtrasByRoutine", &Record::MinExtrasByRoutine);
        Single("minBalanceForAccumulatedPerBid", &Record::MinBalanceForAccumulatedPerBid);
        Single("credits", RaffleSettings::Credits{});
        Single("maxPrizesRange", &Record::MaxPrizesRange);
        Single("minBalanceForFarvelumLetterM", &Record::MinBalanceForFarvelumLetterMPerBid);
        Single("minBalanceForBingoPerBid", &Record::MinBalanceForBingoPerBid);
    }

    void AddTables() {
        // Back to the top, since the left column has moved y_ down. The fourteen lines of the
        // tables end at -252, above the buttons.
        y_ = kTopRowY;
        Table("Limits", {"level2", "level3", "level4"});
        for (const auto& limits : kLimits) {
            using Limits = Record::GameLimits;
            Row(limits.name, {Of(limits.group, &Limits::Level2), Of(limits.group, &Limits::Level3),
                              Of(limits.group, &Limits::Level4)});
        }

        Table("Probabilities", {"weight1", "weight2", "weight3", "raffleExtra"});
        std::vector<RaffleSettings::Value> farvelum;
        for (int prize = 0; prize < kFarvelumWeights; ++prize) {
            // The index is captured by value because the accessor outlives the loop. The return
            // type must be spelled out: a number returned by value wouldn't fit Count, which needs
            // a reference into the record.
            farvelum.emplace_back(
                [prize](Record& all) -> int& { return all.FarvelumPrizesProbabilities.Weights[prize]; });
        }
        // A double, so this last column shows a percentage beside three whole numbers.
        farvelum.emplace_back([](Record& all) -> double& { return all.FarvelumPrizesProbabilities.RaffleExtra[0]; });
        Row("farvelumPrizes", farvelum);

        Table("Luck modes", {"gamesAmount", "prizesProbability", "maxRateChange"});
        for (const auto& mode : kModes) {
            using Mode = Record::ModeParameters;
            Row(mode.name, {Of(mode.group, &Mode::GamesAmount), Of(mode.group, &Mode::PrizesProbability),
                            Of(mode.group, &Mode::MaxRateChange)});
        }
    }

private:
    template <class Group, class Number>
    static RaffleSettings::Value Of(Group Record::*group, Number Group::*number) {
        // Reaches the number in two steps, group first, in the record passed at the call. So one
        // field can read the live record in Load and write to the edited copy in Save.
        return [group, number](Record& all) -> Number& { return all.*group.*number; };
    }

    static float ColumnX(std::size_t column) { return kFirstColumnX + kColumnPitch * static_cast<float>(column); }

    void Write(std::string text, const TextStyle& style, float left, float width) {
        // Texts are placed by their centre, so the left edge is moved by half the width: a heading
        // at -616 that is 164 wide is centred on -534.
        AddText(editor_.node(), std::move(text), kit::Left(style), {left + width / 2, y_}, {width, kRowHeight});
    }

    void Heading(std::string title, float left) { Write(std::move(title), kit::Heading(22), left, 164); }

    void Input(std::string name, RaffleSettings::Value value, float x, float width) {
        auto& input = kit::InputField(editor_.node(), std::move(name),
                                      {.at = {x, y_}, .size = {width, kRowHeight - 2}, .characterLimit = 18});
        input.label->mayBeCut = true;
        // Has to be asked before the value is moved into the field below.
        if (std::holds_alternative<RaffleSettings::Fraction>(value)) {
            AddText(input.node(), "%", kit::Small(15), {width / 2 - 15, 0});
        }
        // The order in which inputs are built is the order in which Save reads them, so the
        // general values come before the tables.
        editor_.fields.push_back({&input, std::move(value)});
    }

    void Single(const std::string& name, RaffleSettings::Value value) {
        // Moves down before writing, so the first value lands under the heading. Table and Row
        // move down afterwards instead.
        y_ -= kRowHeight;
        Write(name, kit::Body(17), -616, 244);
        Input(name, std::move(value), -296, 144);
    }

    void Table(std::string title, std::vector<std::string> columns) {
        // Kept for the rows that follow, which take their input names from these titles.
        columns_ = std::move(columns);
        Heading(std::move(title), kTableX);
        for (std::size_t column = 0; column < columns_.size(); ++column) {
            AddText(editor_.node(), columns_[column], kit::Small(15), {ColumnX(column), y_ - 6},
                    {kColumnPitch - 6, 20});
        }
        y_ -= kRowHeight;
    }

    void Row(const std::string& name, const std::vector<RaffleSettings::Value>& values) {
        Write(name, kit::Body(17), kTableX, 164);
        for (std::size_t column = 0; column < values.size(); ++column) {
            // at() throws if a row has more values than the table has columns; a shorter row just
            // leaves the last columns empty.
            Input(name + "." + columns_.at(column), values[column], ColumnX(column), kColumnPitch - 6);
        }
        y_ -= kRowHeight;
    }

    RaffleSettings& editor_;
    std::vector<std::string> columns_;
    float y_ = 0;
};

Text& AddJsonView(Node& parent) {
    constexpr Vec2 kView{400, 140};
    // The well is 24 larger than the view in both directions, which leaves a margin of 12 all
    // round.
    Node& well = AddImage(parent, "kit/well", {-412, -200}, kView + Uniform(24)).node();
    Node& view = well.AddChild("json", {}, kView);
    view.Add<Mask>();
    TextStyle style = kit::Left(kit::Small(14));
    style.verticalAlign = VerticalAlign::Top;
    // Starts with no height at the view's top left corner; ShowJson sets the height to fit the
    // text.
    Text& json = AddText(view, "", style, {-kView.x / 2, kView.y / 2}, {kView.x, 0});
    // With the pivot at its top left, the text grows downwards as its height is set, and its first
    // line stays at the top of the view.
    json.node().pivot = {0, 1};
    auto& scroll = view.Add<ScrollView>();
    scroll.content = &json.node();
    scroll.vertical = true;
    return json;
}

}  // namespace

void BuildStatisticsUI(Node& root) {
    // One layer above loading screens, so the overlay can still be seen while they are up.
    root.Add<Canvas>(static_cast<int>(ScreenLayer::Loading) + 1);
    auto& overlay = root.Add<StatisticsUI>();
    Node& panel = *(overlay.statisticsUI = &AddImage(root, "kit/card", {-336, 204}, {540, 164}).node());
    float y = 78;
    // The loop goes over the addresses of the component's pointers, so that it can fill them in.
    // The four lines stand at 47, 16, -15 and -46.
    for (Text** line : {&overlay.gainText, &overlay.spentText, &overlay.rateText, &overlay.luckModeText}) {
        // The first line has the panel's width to itself. The others end at 84, clear of the
        // button that begins at 97; all start at -246.
        const float width = line == &overlay.gainText ? 492 : 330;
        *line = &AddText(panel, "", kit::Left(kit::Body(22)), {width / 2 - 246, y -= 31}, {width, 30});
    }
    overlay.raffleSettingsButton = &AddToolButton(panel, "raffleSettingsButton", "Tuning",
                                                  {.at = {172, -36}, .size = {150, 52}, .tone = kit::Tone::Blue});
    panel.SetActive(false);
    // Placed on the root and not on the panel, so it stays in reach while the panel is hidden.
    overlay.debugButton = &kit::IconButton(root, "debugButton", "kit/icon_info",
                                           {.at = {-622, 270}, .size = 32, .tone = kit::Tone::Blue});
}

void BuildRaffleSettings(Node& scene) {
    // The plate reaches 32 units beyond the picture on each side.
    Node& root = AddImage(scene, "kit/plate", {}, kPictureSize + Uniform(64), kit::kDarkPlum).node();
    AddCanvas(root, ScreenLayer::PopUp);
    auto& editor = root.Add<RaffleSettings>();
    AddText(root, "Outcome engine tuning", kit::Heading(34), {0, 324});

    Form form(editor);
    // Built first, so these values are also saved first when a later field holds no number.
    form.AddGeneralValues();
    form.AddTables();
    editor.inputFieldJson = &AddJsonView(root);

    constexpr Vec2 kButtonSize{190, 58};
    constexpr float kButtonsY = -320;
    // The message runs from -616 to 4, and the first button starts at 35.
    editor.status = &AddText(root, "", kit::Left(kit::Body(20)), {-306, kButtonsY}, {620, 50});
    editor.clearDataButton = &AddToolButton(root, "clearDataButton", "Clear edits",
                                            {.at = {130, kButtonsY}, .size = kButtonSize, .tone = kit::Tone::Red});
    editor.saveButton = &AddToolButton(root, "saveButton", "Save", {.at = {330, kButtonsY}, .size = kButtonSize});
    editor.exitButton = &AddToolButton(root, "exitButton", "Exit",
                                       {.at = {530, kButtonsY}, .size = kButtonSize, .tone = kit::Tone::Blue});
}

}  // namespace vorandel
