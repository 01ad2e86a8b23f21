/*
 * Holds the generator behind shuffling and turns bracketed lists in text into vectors. The two
 * number readers share one strict parser, while the reader of strings accepts looser forms.
 */
#include "foundation/collections.h"

#include "foundation/strings.h"

namespace vorandel::ArrayExtensions {
namespace {

struct Shuffler {
    Random random = SharedRandom().Fork();
};

template <class T>
std::optional<std::vector<T>> ParseBracketed(std::string_view text, std::optional<T> (*parse)(std::string_view)) {
    std::vector<T> numbers;
    // Nothing lies between the first and last characters, so "[]" gives an empty list, not a
    // failure.
    if (text.size() <= 2) return numbers;
    for (const std::string& piece : Split(text.substr(1, text.size() - 2), ',')) {
        const std::optional<T> number = parse(piece);
        // One bad piece discards the numbers already read.
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

}  // namespace

Random& ShuffleRandom() { return AppState<Shuffler>().random; }

std::optional<std::vector<int>> ToArrayInt(std::string_view text) { return ParseBracketed(text, ParseInt); }
std::optional<std::vector<float>> ToArrayFloat(std::string_view text) { return ParseBracketed(text, ParseFloat); }

std::vector<std::string> ToArrayString(std::string_view text, char separator) {
    if (text.starts_with('[')) text.remove_prefix(1);
    if (text.ends_with(']')) text.remove_suffix(1);
    // Must follow the removal of the bracket, which hides the separator: "[a,b,]" becomes "a,b,]",
    // "a,b," and then "a,b".
    if (text.ends_with(separator)) text.remove_suffix(1);
    return text.empty() ? std::vector<std::string>() : Split(text, separator);
}

}  // namespace vorandel::ArrayExtensions
