/*
 * Reads an SVG source and the files it refers to as plain text, without an XML parser, and leaves
 * the drawing to `rsvg-convert`. Size and slice come from the root element; then the linked files
 * are gathered, and only after that are ids checked, since an id may be declared in one of them.
 * The helpers pass around views into the text, which therefore must outlive them and from which
 * the lines of errors are counted.
 */
#include "baker/picture.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>

#include "baker/source_error.h"

namespace vorandel::baker {
namespace {

constexpr int kLargestSide = 4096;
constexpr auto kNowhere = std::string_view::npos;

// The line of `text` on which `part`, a view into it, starts.
int LineOf(std::string_view text, std::string_view part) {
    return 1 + static_cast<int>(std::count(text.data(), part.data(), '\n'));
}

// The values of all attributes of that name, with or without a namespace.
std::vector<std::string_view> Attributes(std::string_view text, const std::string& name) {
    std::vector<std::string_view> values;
    const std::string opening = name + "=";
    // Starts at 1 because the character before the match is looked at: a space or a colon there
    // makes it the whole name, so `xlink:href=` counts as `href` while `stroke-width=` doesn't
    // count as `width`.
    for (auto at = text.find(opening, 1); at != kNowhere; at = text.find(opening, at + 1)) {
        if (text[at - 1] != ':' && !std::isspace(static_cast<unsigned char>(text[at - 1]))) continue;
        const std::string_view quoted = text.substr(at + opening.size());
        if (quoted.find_first_of("\"'") == 0) values.push_back(quoted.substr(1, quoted.find(quoted[0], 1) - 1));
    }
    return values;
}

// What links and `url(...)` values point at: "#id", "file" or "file#id".
std::vector<std::string_view> References(std::string_view text) {
    std::vector<std::string_view> references = Attributes(text, "href");
    for (auto at = text.find("url("); at != kNowhere; at = text.find("url(", at + 1)) {
        // `url(#a)`, `url('#a')` and `url("#a")` all give `#a`.
        const std::string_view rest = text.substr(std::min(text.find_first_not_of("\"'", at + 4), text.size()));
        references.push_back(rest.substr(0, rest.find_first_of("\"')")));
    }
    std::erase_if(references, [](std::string_view reference) { return reference.starts_with("data:"); });
    return references;
}

void GatherFiles(std::string_view text, const fs::path& folder, std::set<fs::path>& seen, std::string& content) {
    for (const std::string_view reference : References(text)) {
        const std::string_view name = reference.substr(0, reference.find('#'));
        // `#id` alone points into the same text and needs no file.
        if (name.empty()) continue;
        // Normalised, so that `a.svg` and `./a.svg` count as one file in `seen`.
        const fs::path file = (folder / name).lexically_normal();
        if (name.starts_with("..") || name.starts_with('/') || !fs::is_regular_file(file)) {
            throw SourceError(LineOf(text, reference), fmt::format("'{}' is not in this folder or below it", name));
        }
        // A file is taken in once, which also ends the recursion when two files refer to each
        // other.
        if (!seen.insert(file).second) continue;
        const std::string included = ReadFile(file);
        content += included;
        if (file.extension() == ".svg") GatherFiles(included, file.parent_path(), seen, content);
    }
}

void CheckIds(std::string_view text, std::string_view content) {
    // Ids are pooled over the source and its files; only the references of the source itself are
    // checked.
    const auto declared = Attributes(content, "id");
    const std::set<std::string_view> ids(declared.begin(), declared.end());
    for (const std::string_view reference : References(text)) {
        const auto mark = reference.find('#');
        if (mark != kNowhere && !ids.contains(reference.substr(mark + 1))) {
            throw SourceError(LineOf(text, reference), fmt::format("'{}' names no element", reference));
        }
    }
}

// Empty unless the attribute is there; then it must hold `count` whole numbers.
std::vector<int> Numbers(std::string_view tag, const std::string& name, std::size_t count, int line) {
    const auto values = Attributes(tag, name);
    if (values.empty()) return {};
    std::istringstream stream{std::string(values.front())};
    std::vector<int> numbers(count, -1);
    for (int& number : numbers) stream >> number;
    const bool inRange = std::ranges::all_of(numbers, [](int n) { return n >= 0 && n <= kLargestSide; });
    // Reading must stop exactly at the end of the value, so `40px`, `40.5` and a fifth slice
    // number are refused. Too few numbers make the stream fail.
    if (!stream || !stream.eof() || !inRange) {
        throw SourceError(line, fmt::format("{} takes {} whole number(s) up to {}", name, count, kLargestSide));
    }
    return numbers;
}

void ReadRoot(std::string_view text, Picture& picture) {
    const auto start = text.find("<svg");
    if (start == kNowhere) throw SourceError(1, "no <svg> element");
    const std::string_view tag = text.substr(start, text.find('>', start) - start);
    const int line = LineOf(text, tag);
    const auto side = [&](const std::string& name) {
        const auto numbers = Numbers(tag, name, 1, line);
        if (numbers.empty() || numbers.front() == 0) throw SourceError(line, "the <svg> element needs a " + name);
        return numbers.front();
    };
    picture.width = side("width");
    picture.height = side("height");
    const auto& slice = picture.slice = Numbers(tag, "data-slice", 4, line);
    // Borders may meet but not cross: with a width of 64, 32 and 32 pass, while 32 and 33 fail.
    if (!slice.empty() && (slice[0] + slice[2] > picture.width || slice[1] + slice[3] > picture.height)) {
        throw SourceError(line, "the borders of data-slice overlap");
    }
}

}  // namespace

Picture ReadPicture(const fs::path& source) {
    const std::string text = ReadFile(source);
    Picture picture;
    picture.source = source;
    // A copy, since `content` grows as files are gathered while views into `text` must stay valid.
    picture.content = text;
    ReadRoot(text, picture);
    std::set<fs::path> seen;
    GatherFiles(text, source.parent_path(), seen, picture.content);
    CheckIds(text, picture.content);
    return picture;
}

void BakePicture(const Picture& picture, int scale, const fs::path& target) {
    // The program reads the source file itself, not `content`. The zoom multiplies the size: 64 by
    // 32 at scale 2 becomes 128 by 64.
    RunProgram({"rsvg-convert", "--zoom", std::to_string(scale), "--output", target, picture.source});
}

}  // namespace vorandel::baker
