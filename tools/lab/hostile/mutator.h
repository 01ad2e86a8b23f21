// Spoils good data in the ways that get furthest: it keeps the form of what it is given (JSON stays JSON, also inside a
// text; a date stays a date; a picture keeps its checksums) and changes a few values in it. Now and then it mangles
// the bytes instead.
#pragma once

#include <iterator>
#include <string>

#include "engine/core/random.h"
#include "platform/backend/protocol.h"
#include "platform/preference_store.h"

namespace vorandel::lab {

class Mutator {
public:
    explicit Mutator(Random random) : random_(random) {}

    std::string Text(const std::string& text);
    PreferenceStore::Value Preference(const PreferenceStore::Value& value);
    // The bytes of a PNG or a JPEG.
    std::string Picture(std::string bytes);

    bool OneIn(int count) { return Below(count) == 0; }
    int Below(std::size_t limit) { return random_.Range(0, static_cast<int>(limit)); }
    const auto& AnyOf(const auto& choices) { return *std::next(std::begin(choices), Below(std::size(choices))); }

private:
    void Change(Json& value);
    void Reshape(Json& container);
    Json AnyValue();
    int AnyInt();
    std::string AnyText();
    std::string WithOtherNumber(std::string text);
    std::string Mangled(std::string bytes);
    std::string Png(const std::string& bytes);
    std::string Jpeg(std::string bytes);

    Random random_;
};

}  // namespace vorandel::lab
