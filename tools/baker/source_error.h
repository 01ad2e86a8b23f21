// The error that a faulty asset source raises.
#pragma once

#include <stdexcept>
#include <string>

namespace vorandel::baker {

class SourceError : public std::runtime_error {
public:
    SourceError(int line, const std::string& message) : std::runtime_error(message), line_(line) {}

    int Line() const { return line_; }

private:
    int line_;
};

}  // namespace vorandel::baker
