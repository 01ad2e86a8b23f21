// Reads JSON that came from outside. Whatever is missing or of the wrong type reads as absent, however deep the path:
// `answer["PlayerProfile"]["DisplayName"].Text()`. A view doesn't own what it looks at.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend/protocol.h"

namespace vorandel {

using TextMap = std::map<std::string, std::string>;

class JsonView {
public:
    JsonView() = default;
    explicit JsonView(const Json& json) : json_(&json) {}
    explicit JsonView(Json&&) = delete;

    JsonView operator[](const std::string& name) const;

    bool Exists() const;
    bool IsObject() const;
    bool IsList() const;
    bool IsText() const;
    bool IsTrue() const;

    // Empty when absent.
    std::string Text() const;
    // Absent unless a whole number that fits.
    std::optional<int> Int() const;
    std::vector<JsonView> Items() const;
    std::vector<std::pair<std::string, JsonView>> Members() const;
    // The members that are texts.
    TextMap Texts() const;
    // The value written as JSON.
    std::string Dump() const;

private:
    const Json* json_ = nullptr;
};

// A text that isn't JSON, or is nested deeper than any of ours, gives null.
Json ParseJson(const std::string& text);

}  // namespace vorandel
