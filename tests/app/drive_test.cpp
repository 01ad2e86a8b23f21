#include <gmock/gmock.h>

#include "lab/script.h"

namespace vorandel::lab {
namespace {

using testing::HasSubstr;

std::string Play(std::uint64_t seed) {
    Driver driver({.settings = {.seed = seed}});
    return RunScript(driver, R"(
        enter Lampora
        press btJoga
        wait 6
        state
        restart
        enter Grimsel
        press btApostaMax
        wait 5
        state
    )");
}

TEST(Drive, OneSeedAndOneScriptGiveOneRun) {
    const std::string first = Play(7);
    EXPECT_EQ(Play(7), first);
    EXPECT_NE(Play(8), first);
}

TEST(Drive, ALineThatFailsSaysWhichAndWhy) {
    const std::pair<const char*, const char*> cases[] = {
        {"# a comment\n\ndance", "line 3 (dance): there is no such command"},
        {"wait soon", "soon isn't a number"},
        {"wait -1", "a time is from 0 to"},
        {"wait 1 2", "too many arguments"},
        {"drag 1 2 3", "an argument is missing"},
        {"enter Nowhere", "there is no scene Nowhere"},
        {"set dia 3  # the fourth day\nexpect dia 4", "dia is 3"},
        {"each 1 2 3\nset dia $each\nend\nexpect dia 4", "line 4 (expect dia 4): dia is 3"},
        {"each 1 late\n\n  wait $each\nend", "line 3 (wait late)"},
        {"each 1 2\nwait $each", "line 1 (each 1 2): it has no end"},
        {"press nothing", "it is hidden"},
        {"press buttonLeft", "it is disabled"},
        {"until Never shown", "waited 120 s in vain"},
        {"key escape\npress ranking", "it is covered"},
    };
    Driver driver;
    driver.Enter("Menu");
    for (const auto& [script, reason] : cases) {
        EXPECT_THAT([&] { RunScript(driver, script); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
    }
}

}  // namespace
}  // namespace vorandel::lab
