// The weekly ranking: one statistic that adds up what it is sent and starts a new version every Monday at 00:00 UTC.
// Simulated rivals fill the board, or a lone player would take the first prize every week.
#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/random.h"
#include "platform/backend/embedded/calls.h"

namespace vorandel::embedded {
namespace {

using enum BackendErrorCode;
using std::chrono::weeks;

// Weeks are counted from a Monday because 1 January 1970 was a Thursday; counted from the epoch
// itself, they would turn over on Thursdays.
constexpr DateTime kFirstMonday = std::chrono::sys_days{std::chrono::year{1970} / 1 / 5};
constexpr int kDefaultRows = 10;
constexpr int kMostRows = 100;

struct Rival {
    const char* name;
    int avatar;
};

// The order matters, as the index sets how keen a rival is. Names and avatars are copied into the
// database by StartRanking, but scores are worked out from the index and the length of this table,
// so adding a rival also shifts scores in existing files, finished weeks included.
constexpr Rival kRivals[] = {
    {"DonaCida", 1},   {"ZecaSortudo", 5}, {"LuckyMarge", 9}, {"PacoBingo", 7}, {"TiaNeide", 3},
    {"Lupita77", 8},   {"BigWinBen", 2},   {"Marisol", 3},    {"SeuAmaro", 5},  {"RainhaDoGlobo", 9},
    {"Nico22", 11},    {"GrannyJo", 1},    {"ElTrebol", 10},  {"Bia2010", 4},   {"CartelaCheia", 0},
    {"Valentina", 8},  {"JackpotJim", 7},  {"Dudu", 11},      {"Rosario", 9},   {"PeQuente", 0},
    {"Candelaria", 3}, {"MrDauber", 5},    {"Jurema", 8},     {"Tonho55", 2},   {"Estrellita", 4},
    {"PennyWins", 0},  {"Vovozinha", 1},   {"ChicoBala", 10}, {"Ximena", 9},    {"NightOwl", 6},
};

// A rival's usual week falls geometrically from the keenest's to the idlest's; each week it is off by up to the swing.
constexpr double kKeenestWeek = 1'200'000;
constexpr double kIdlestWeek = 4'000;
constexpr double kWeeklySwing = 0.45;
// The share of a week's score that is on the board when the week opens, so that it is never blank.
constexpr double kHeadStart = 0.02;

struct Standing {
    std::string player;
    int score;
};

// Rounds down, so a date before the first Monday falls in week -1 and not in week 0.
std::int64_t WeekOf(DateTime date) { return std::chrono::floor<weeks>(date - kFirstMonday).count(); }

// StartRanking sets firstWeek to the week before set-up, so the week of set-up is version 1. If
// the clock is moved back beyond firstWeek, the version stays at 0 and doesn't go negative.
int CurrentVersion(const Call& call) {
    return static_cast<int>(std::max<std::int64_t>(0, WeekOf(call.now) - Setting(call.database, "firstWeek")));
}

DateTime StartOf(const Call& call, int version) {
    return kFirstMonday + weeks(Setting(call.database, "firstWeek") + version);
}

// Grows through the week, each rival at a pace of their own, and stands still once the week is over.
int RivalScore(std::uint64_t seed, int rival, int version, double weekElapsed) {
    // No rival's score is stored; it is worked out anew for each board, so the same seed, version
    // and rival must lead to the same draws. The swing is drawn before the pace, and swapping them
    // or adding a draw in front would change scores already shown.
    Random random(Random(seed + static_cast<std::uint64_t>(version)).Next() + static_cast<std::uint64_t>(rival));
    // The exponent runs from 0 to 1 over the table: the first of the 30 rivals gets 1,200,000, the
    // last 4,000, and each about 18% less than the one before.
    const double usual = kKeenestWeek * std::pow(kIdlestWeek / kKeenestWeek, rival / (std::size(kRivals) - 1.0));
    // The factor lies between 0.55 and 1.45, so the keenest rival ends a week between 660,000 and
    // 1,740,000, which an int holds easily.
    const double total = usual * (1 + kWeeklySwing * (2 * random.NextDouble() - 1));
    const double pace = 0.7 + 0.6 * random.NextDouble();
    // At 0 elapsed the power is 0 and the score is 2% of the total; at 1 it is the total, whatever
    // the pace. A pace below 1 gains early in the week, one above 1 late.
    return static_cast<int>(total * std::lerp(kHeadStart, 1.0, std::pow(weekElapsed, pace)));
}

std::vector<Standing> Board(const Call& call, int version) {
    const auto seed = static_cast<std::uint64_t>(Setting(call.database, "seed"));
    // A finished version is clamped to 1, which freezes its rivals at their totals.
    const double elapsed =
        std::clamp(TotalSeconds(call.now - StartOf(call, version)) / TotalSeconds(weeks(1)), 0.0, 1.0);

    std::vector<Standing> board;
    for (const sql::Row& row : call.database.Run("SELECT player, score FROM scores WHERE version = ?", version)) {
        board.push_back({row.Text(0), static_cast<int>(row.Int(1))});
    }
    for (const sql::Row& row : call.database.Run("SELECT id, rival FROM accounts WHERE rival IS NOT NULL")) {
        board.push_back({row.Text(0), RivalScore(seed, static_cast<int>(row.Int(1)), version, elapsed)});
    }
    // Highest score first; the swapped operands put equal scores in ascending order of player id.
    // Without that tie-break, equal players could change places between requests for neighbouring
    // pages.
    std::ranges::sort(board, [](const Standing& one, const Standing& other) {
        return std::tie(other.score, one.player) < std::tie(one.score, other.player);
    });
    return board;
}

void RequireRanking(JsonView request) {
    if (request["StatisticName"].Text() != kScoreKey) throw Refusal{StatisticNotFound, "No such statistic"};
}

// Versions from 0 to the current one can be read, and the current one is the default.
int RequestedVersion(const Call& call) {
    RequireRanking(call.request);
    const int current = CurrentVersion(call);
    const int version = call.request["Version"].Int().value_or(current);
    if (version < 0) throw Refusal{StatisticVersionInvalid, "The version is not valid"};
    if (version > current) throw Refusal{LeaderboardVersionNotAvailable, "That version has not begun"};
    return version;
}

int RequestedRows(const Call& call) {
    const int rows = call.request["MaxResultsCount"].Int().value_or(kDefaultRows);
    if (rows < 1 || rows > kMostRows) throw Refusal{InvalidParams, "MaxResultsCount is out of range"};
    return rows;
}

// Positions count from 0. A first position beyond the board, or 0 rows, gives an empty list and
// not a refusal.
Json Page(const Call& call, int version, const std::vector<Standing>& board, int first, int rows) {
    Json entries = Json::array();
    for (int position = first; position < std::ssize(board) && position - first < rows; ++position) {
        const auto& [player, score] = board[position];
        const Json profile = Profile(call, player, call.request["ProfileConstraints"]);
        Json entry = {{"PlayFabId", player}, {"Position", position}, {"StatValue", score}, {"Profile", profile}};
        if (profile.contains("DisplayName")) entry["DisplayName"] = profile["DisplayName"];
        entries.push_back(std::move(entry));
    }
    // Counted from the current version even when the page shows an older one.
    const std::string nextReset = ToWireDate(StartOf(call, CurrentVersion(call) + 1));
    return {{"Leaderboard", entries}, {"Version", version}, {"NextReset", nextReset}};
}

// No row means that the player has sent nothing for this version, which callers can tell from a
// score of 0.
std::vector<sql::Row> OwnScore(const Call& call, int version) {
    return call.database.Run("SELECT score FROM scores WHERE version = ? AND player = ?", version, call.player);
}

}  // namespace

void StartRanking(sql::Database& database, DateTime now) {
    // Version 0 is the week before, so that a new player has last week's winners to look up to.
    database.Run("INSERT INTO settings VALUES ('firstWeek', ?)", WeekOf(now) - 1);
    for (int rival = 0; rival < std::ssize(kRivals); ++rival) {
        const std::string player = CreateAccount(database, 0, now);
        // The index stored in the rival column is what marks the account as simulated: Board
        // computes scores for accounts where it is set and reads the others from the scores table.
        database.Run("UPDATE accounts SET name = ?, rival = ? WHERE id = ?", kRivals[rival].name, rival, player);
        database.Run("INSERT INTO user_data VALUES (?, 'customAvatar', ?, TRUE, ?)", player,
                     std::to_string(kRivals[rival].avatar), ToWireDate(now));
    }
}

Json Statistics(const Call& call, JsonView names) {
    const int version = CurrentVersion(call);
    const auto own = OwnScore(call, version);
    if (own.empty() || !IsAskedFor(kScoreKey, names)) return Json::array();
    return Json::array({{{"StatisticName", kScoreKey}, {"Value", own[0].Int(0)}, {"Version", version}}});
}

Json UpdatePlayerStatistics(Call& call) {
    const JsonView updates = call.request["Statistics"];
    if (!updates.IsList()) throw Refusal{InvalidParams, "Statistics is required"};
    const int version = CurrentVersion(call);
    // Scores add up, so a repeated request must stop here, before the loop, or its gains would
    // count twice. It gets the same empty answer as the first.
    if (IsRepeat(call)) return Json::object();
    for (const JsonView update : updates.Items()) {
        RequireRanking(update);
        const std::optional<int> gain = update["Value"].Int();
        if (!gain) throw Refusal{InvalidParams, "Value must be a whole number"};
        if (update["Version"].Int().value_or(version) != version) {
            throw Refusal{StatisticVersionClosedForWrites, "Only the current version can be written"};
        }
        // Read again for each update, so that two in one request build on each other: 100 and then
        // 50 give 150.
        const auto own = OwnScore(call, version);
        const std::int64_t score = (own.empty() ? 0 : own[0].Int(0)) + *gain;
        // Checked before the write, because Board later narrows the stored score to an int.
        if (!std::in_range<int>(score)) throw Refusal{StatisticValueAggregationOverflow, "The score would overflow"};
        call.database.Run("INSERT OR REPLACE INTO scores VALUES (?, ?, ?)", version, call.player, score);
    }
    return Json::object();
}

Json GetLeaderboard(Call& call) {
    const int version = RequestedVersion(call);
    const int first = call.RequiredInt("StartPosition");
    if (first < 0) throw Refusal{InvalidParams, "StartPosition is out of range"};
    return Page(call, version, Board(call, version), first, RequestedRows(call));
}

Json GetLeaderboardAroundPlayer(Call& call) {
    const int version = RequestedVersion(call);
    const int rows = RequestedRows(call);
    const std::vector<Standing> board = Board(call, version);
    const auto own = std::ranges::find(board, call.Subject(), &Standing::player);
    // A player who isn't on the board gets an empty page that still carries the version and the
    // next reset.
    if (own == board.end()) return Page(call, version, board, 0, 0);
    // With 10 rows, 4 go above the player: position 7 gives 3 to 12. Near the top the page starts
    // at 0, so position 2 gives 0 to 9; near the bottom it is just shorter.
    return Page(call, version, board, std::max(0, static_cast<int>(own - board.begin()) - (rows - 1) / 2), rows);
}

}  // namespace vorandel::embedded
