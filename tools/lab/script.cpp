/*
 * Reads a script line by line and runs each command through the table from AllCommands. RunScript
 * numbers the lines and unrolls `each` blocks; RunLine finds the command, whose handler then takes
 * its arguments from a ScriptLine. Errors travel as exceptions, and RunScript adds the line's
 * number and text to them.
 */
#include "lab/script.h"

#include <fmt/core.h>

#include <optional>
#include <sstream>

#include "foundation/numbers.h"
#include "foundation/strings.h"
#include "lab/commands.h"

namespace vorandel::lab {
namespace {

constexpr std::string_view kEach = "each ";
constexpr std::string_view kEachWord = "$each";
constexpr std::string_view kEnd = "end";

// A "#" starts a comment at the head of a line or after a blank.
std::string_view WithoutComment(std::string_view line) {
    // The first Trim lets an indented "#" count as the head of the line. In "press a#b # go" the
    // first "#" has no blank before it, so "press a#b" is left.
    line = Trim(line);
    return line.starts_with('#') ? std::string_view() : Trim(line.substr(0, line.find(" #")));
}

struct NumberedLine {
    int number;
    std::string text;
};

// The next line that says something; `number` counts all that are read.
std::optional<NumberedLine> NextLine(std::istream& script, int& number) {
    for (std::string text; std::getline(script, text);) {
        ++number;
        const std::string_view line = WithoutComment(text);
        if (!line.empty()) return NumberedLine{number, std::string(line)};
    }
    return std::nullopt;
}

std::runtime_error Failure(const NumberedLine& line, std::string_view reason) {
    return std::runtime_error(fmt::format("line {} ({}): {}", line.number, line.text, reason));
}

}  // namespace

// The remainder is trimmed after each word, so AtEnd is true as soon as only blanks are left. The
// first word relies on the caller's trimming: a leading blank would make it empty.
std::string ScriptLine::Word() {
    if (AtEnd()) throw std::invalid_argument("an argument is missing");
    const std::string_view word = rest_.substr(0, rest_.find_first_of(" \t"));
    rest_ = Trim(rest_.substr(word.size()));
    return std::string(word);
}

double ScriptLine::Number() {
    const std::string word = Word();
    const auto number = ParseDouble(word);
    if (!number) throw std::invalid_argument(word + " isn't a number");
    return *number;
}

// Braces guarantee evaluation from left to right, so x is read before y.
Vec2 ScriptLine::Point() { return {static_cast<float>(Number()), static_cast<float>(Number())}; }

// Emptying `rest_` also keeps RunLine from complaining of too many arguments.
std::string ScriptLine::Rest() {
    if (AtEnd()) throw std::invalid_argument("an argument is missing");
    return std::string(std::exchange(rest_, {}));
}

// Surplus arguments are found only after the handler has run, so its effects stand although the
// line fails.
void RunLine(const std::vector<Command>& commands, Driver& driver, std::string_view text, std::ostream& out) {
    ScriptLine line(driver, out, WithoutComment(text));
    if (line.AtEnd()) return;
    const std::string name = line.Word();
    const auto command = std::ranges::find(commands, name, &Command::name);
    if (command == commands.end()) throw std::invalid_argument("there is no such command; see drive --help");
    command->run(line);
    if (!line.AtEnd()) throw std::invalid_argument("too many arguments");
    driver.CheckTexts();
}

void RunScript(Driver& driver, std::istream& script, std::ostream& out) {
    const std::vector<Command> commands = AllCommands();
    const auto run = [&](const NumberedLine& line) {
        try {
            RunLine(commands, driver, line.text, out);
        } catch (const std::exception& error) {
            throw Failure(line, error.what());
        }
    };
    int number = 0;
    while (const auto line = NextLine(script, number)) {
        // The constant ends in a blank and the line is trimmed, so at least one word follows here.
        // A bare "each" goes to RunLine like any other name.
        if (!line->text.starts_with(kEach)) {
            run(*line);
            continue;
        }
        std::vector<NumberedLine> body;
        // A missing line enters the loop too, so that it can be reported against the `each` line.
        // Blocks don't nest: the first `end` closes the block.
        for (auto inner = NextLine(script, number); !inner || inner->text != kEnd; inner = NextLine(script, number)) {
            if (!inner) throw Failure(*line, "it has no end");
            body.push_back(*inner);
        }
        // The whole body runs for one word before the next: "each a b" over "press $each" runs
        // "press a", then "press b". A failure shows the replaced text with the number of the
        // body's line.
        for (ScriptLine words(driver, out, Trim(std::string_view(line->text).substr(kEach.size()))); !words.AtEnd();) {
            const std::string word = words.Word();
            for (const NumberedLine& inner : body) run({inner.number, ReplaceAll(inner.text, kEachWord, word)});
        }
    }
}

std::string RunScript(Driver& driver, std::string_view script) {
    std::istringstream in{std::string(script)};
    std::ostringstream out;
    RunScript(driver, in, out);
    return std::move(out).str();
}

// RunScript handles `each` itself and it has no entry among the commands, so its help is added
// here.
std::string ScriptHelp() {
    std::string help;
    for (const Command& command : AllCommands()) help += fmt::format("  {} {}\n", command.name, command.help);
    return help + "  each WORD...: runs the lines up to `end` once for each word, which takes the place of $each\n";
}

}  // namespace vorandel::lab
