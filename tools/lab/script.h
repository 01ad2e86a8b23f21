// The scripts of `vorandel-lab drive`: a command and its arguments on each line.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "lab/driver.h"

namespace vorandel::lab {

// One line, read from left to right. Asking for an argument that is missing or malformed throws.
class ScriptLine {
public:
    ScriptLine(Driver& player, std::ostream& output, std::string_view arguments)
        : driver(player), out(output), rest_(arguments) {}

    std::string Word();
    double Number();
    Vec2 Point();
    // All that is left, blanks included.
    std::string Rest();
    bool AtEnd() const { return rest_.empty(); }

    Driver& driver;
    std::ostream& out;

private:
    std::string_view rest_;
};

struct Command {
    std::string_view name;
    std::string_view help;  // its arguments, a colon and what it does
    std::function<void(ScriptLine&)> run;
};

// Afterwards it checks that the texts on screen fit and are translated.
void RunLine(const std::vector<Command>& commands, Driver& driver, std::string_view text, std::ostream& out);
// Stops at the first line that fails, and throws with that line's number and the reason.
void RunScript(Driver& driver, std::istream& script, std::ostream& out);
// For tests: returns what the lines print.
std::string RunScript(Driver& driver, std::string_view script);

std::string ScriptHelp();

}  // namespace vorandel::lab
