/*
 * Runs script lines on the driver, keeping each in a file before it is carried out, and counts the
 * driver's steps as the measure of play time.
 */
#include "lab/soak/session.h"

#include <iostream>
#include <sstream>

#include "engine/scene/time.h"
#include "lab/commands.h"

namespace vorandel::lab {

Session::Session(std::uint64_t seed)
    : driver({.settings = {.seed = seed}}),
      random(Random(~seed).Fork()),
      commands_(AllCommands()),
      script_(folder_.PathOf("script"), std::ios::in | std::ios::out | std::ios::trunc) {
    driver.onStep.Connect([this] { ++steps_; });
}

void Session::Run(const std::string& line) {
    // Flushed, so that the lines are there even after a crash.
    script_ << line << std::endl;
    RunLine(commands_, driver, line, std::cout);
}

// Reading to the end also leaves the file's shared position where Run writes its next line.
std::string Session::Script() {
    std::ostringstream text;
    text << script_.seekg(0).rdbuf();
    return std::move(text).str();
}

double Session::Seconds() const { return static_cast<double>(steps_) / kStepsPerSecond; }

}  // namespace vorandel::lab
