/*
 * Turns good texts, preferences and pictures into spoilt ones. Now and then the raw bytes are
 * mangled, but mostly the form is kept and only the content changed, so that the result gets past
 * the first parser and reaches the code behind it. JSON is changed as a tree, and `Text` and
 * `Change` call each other, so JSON held in a JSON string is spoilt from within as well. Pictures
 * are taken apart by format and put together again.
 */
#include "lab/hostile/mutator.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "foundation/numbers.h"
#include "platform/backend/json_view.h"

namespace vorandel::lab {
namespace {

using namespace std::string_view_literals;

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

constexpr int kInts[] = {0,   1,    -1,      2,         -2,         3,        5,        12,   15,       99,  255,
                         999, 9999, 100'000, 1'000'000, 16'777'217, kMax / 4, kMax - 1, kMax, kMin + 1, kMin};
// For preferences, which hold real floats and so can be infinite or not a number. JSON has no
// numeral for these.
constexpr float kFloats[] = {0,
                             -0.0f,
                             0.5f,
                             -0.5f,
                             1e-40f,
                             99.999f,
                             1e6f,
                             3e9f,
                             -3e9f,
                             3e11f,
                             3.4e38f,
                             -3.4e38f,
                             kInfinity,
                             -kInfinity,
                             -100,
                             -150,
                             std::numeric_limits<float>::quiet_NaN()};
// As JSON writes them.
constexpr std::string_view kNumbers[] = {"0.5",
                                         "-0.5",
                                         "-0.0",
                                         "1e-40",
                                         "1e-320",
                                         "999999.5",
                                         "3.4e38",
                                         "-3.4e38",
                                         "1e308",
                                         "-1e308",
                                         "2147483648",
                                         "-2147483649",
                                         "9223372036854775807",
                                         "-9223372036854775808",
                                         "18446744073709551615",
                                         "-100",
                                         "3e11"};
// The text with a zero byte needs its `sv` suffix; without it, the text would end at that byte.
constexpr std::string_view kTexts[] = {"",
                                       " ",
                                       "\n\n\n",
                                       "a\0b"sv,
                                       "\xff\xfe\xc3",
                                       "\xf4\x90\x80\x80",
                                       "\xed\xa0\x80",
                                       "\u200b\u0301\u0301",
                                       "\U0001F600\u4e2d\u0627",
                                       "{0} {} {9} %s %n",
                                       "<b><color=",
                                       "'; DROP TABLE accounts; --",
                                       "NaN",
                                       "-Infinity",
                                       "1e999",
                                       "1,5",
                                       "0x10",
                                       "True",
                                       "null",
                                       "{}",
                                       "[]",
                                       "1.2.3.4",
                                       "../../etc/passwd",
                                       "file:///dev/zero",
                                       "builtin:",
                                       "builtin:../config/BingoConfig",
                                       "builtin:kit/panel",
                                       "https://",
                                       "javascript:alert(1)",
                                       "01/01/0001 00:00:00",
                                       "12/31/9999 23:59:59",
                                       "02/30/2025 24:60:60",
                                       "9999-12-31T23:59:59.9999999Z",
                                       "0000-01-01T00:00:00Z",
                                       "-9999-01-01T00:00:00Z",
                                       "2025-01-01T00:00:00+99:99",
                                       "GO",
                                       "LeaderboardAdd",
                                       "percent"};
constexpr int kLengths[] = {26, 300, 20'000};
// How many brackets are opened and never closed.
constexpr int kDepths[] = {31, 65, 20'000};
// The largest also bounds the arrays that `Reshape` still lets grow.
constexpr int kCopies[] = {1, 7, 300};
constexpr int kMostChanges = 4;
constexpr const char* kDigits = "0123456789";

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
// Written in four bytes for PNG and in two for JPEG, where only the low 16 bits remain and `kMax`
// becomes 65535.
constexpr int kSides[] = {0, 1, 2, 7, 63, 600, 2048, 2049, 65535, kMax};
constexpr const char* kChunkTypes[] = {"IHDR", "PLTE", "IDAT", "IEND", "tRNS", "gAMA", "iCCP", "zTXt", "sBIT"};

// Lists the value itself and then all that lies within it, so the list is never empty. The
// pointers hold only until the tree is next changed.
void Gather(Json& value, std::vector<Json*>& all) {
    all.push_back(&value);
    if (!value.is_structured()) return;
    for (Json& inner : value) Gather(inner, all);
}

// The highest byte comes first, and what doesn't fit is dropped: 600 in two bytes gives 0x02,
// 0x58.
std::string BigEndian(std::uint32_t number, int bytes = 4) {
    std::string text;
    while (bytes-- > 0) text += static_cast<char>(number >> 8 * bytes);
    return text;
}

std::uint32_t FromBigEndian(std::string_view bytes) {
    std::uint32_t number = 0;
    // Read as unsigned, or a byte from 0x80 up would be extended with ones and spoil the higher
    // bits.
    for (const unsigned char byte : bytes) number = number << 8 | byte;
    return number;
}

// The checksum that PNG puts after each chunk, worked out bit by bit from the lowest, without a
// table.
std::uint32_t Crc32(std::string_view bytes) {
    std::uint32_t crc = ~0u;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
    }
    return ~crc;
}

}  // namespace

// Tries the forms from the strictest to the loosest: a JSON object or array, a number, then a text
// with digits in it. A bare number is valid JSON too, but isn't structured and so falls through to
// the second part.
std::string Mutator::Text(const std::string& text) {
    if (OneIn(12)) return Mangled(text);
    if (Json json = ParseJson(text); json.is_structured()) {
        if (OneIn(40)) return AnyText();
        for (int changes = 1 + Below(kMostChanges); changes > 0; --changes) {
            // Gathered anew for each change, because the one before may have removed or moved what
            // the pointers led to.
            std::vector<Json*> all;
            Gather(json, all);
            Change(*AnyOf(all));
        }
        return JsonText(json);
    }
    if (OneIn(3)) return AnyText();
    if (ParseDouble(text)) return OneIn(3) ? std::string(AnyOf(kNumbers)) : std::to_string(AnyInt());
    return WithOtherNumber(text);
}

PreferenceStore::Value Mutator::Preference(const PreferenceStore::Value& value) {
    const std::string* text = std::get_if<std::string>(&value);
    // Usually keeps the stored type, and one time in eight draws one at random. The numbers tested
    // below follow the order of the variant's alternatives.
    const std::size_t type = OneIn(8) ? Below(std::variant_size_v<PreferenceStore::Value>) : value.index();
    if (type == 0) return AnyInt();
    if (type == 1) return AnyOf(kFloats);
    return text ? Text(*text) : AnyText();
}

// One time in six the value gives way to another of whatever type; otherwise it keeps its type.
// Null and empty containers then stay as they are, which also spares `Reshape` a container without
// members.
void Mutator::Change(Json& value) {
    if (OneIn(6)) {
        value = AnyValue();
    } else if (value.is_string()) {
        value = Text(value.get<std::string>());
    } else if (value.is_number()) {
        // A numeral from the list may turn a whole number into a fraction or exceed its range, so
        // whole numbers get one less often.
        value = OneIn(value.is_number_float() ? 2 : 6) ? Json::parse(AnyOf(kNumbers)) : Json(AnyInt());
    } else if (value.is_boolean()) {
        value = !value.get<bool>();
    } else if (!value.empty()) {
        Reshape(value);
    }
}

// The container must not be empty, since a member is picked first. Half the time that member is
// removed. Otherwise an object gets a copy of it under another key, while an array is cut off
// there or filled with copies.
void Mutator::Reshape(Json& container) {
    const auto member = std::next(container.begin(), Below(container.size()));
    if (OneIn(2)) {
        container.erase(member);
    } else if (container.is_object()) {
        container[AnyText()] = Json(*member);
    } else if (OneIn(3)) {
        container.erase(member, container.end());
    } else if (container.size() < static_cast<std::size_t>(std::ranges::max(kCopies))) {
        container.insert(member, AnyOf(kCopies), Json(*member));
    }
}

Json Mutator::AnyValue() {
    const Json values[] = {nullptr,        true,
                           AnyInt(),       Json::array(),
                           Json::object(), Json::array({nullptr, AnyInt()}),
                           AnyText(),      Json::parse(AnyOf(kNumbers))};
    return AnyOf(values);
}

// Shifting random bits by 0 to 30 keeps the sign and yields numbers of every magnitude; after 30,
// only -2 to 1 are left.
int Mutator::AnyInt() { return OneIn(6) ? static_cast<int>(random_.Next()) >> Below(31) : AnyOf(kInts); }

std::string Mutator::AnyText() {
    if (OneIn(20)) return std::string(AnyOf(kDepths), '[');
    const std::string text(AnyOf(kTexts));
    if (!OneIn(6)) return text;
    std::string repeated;
    // The added letter makes each round grow even when the text is empty; without it the loop
    // would never end. The result may overshoot: "percent" repeated for 26 gives 32 characters.
    for (const std::size_t length = AnyOf(kLengths); repeated.size() < length;) repeated += text + 'W';
    return repeated;
}

// One field of a date, of a version or of an address.
std::string Mutator::WithOtherNumber(std::string text) {
    // The search starts at a random place, perhaps inside a number, and then only the rest of it
    // is replaced: in "1.20.3", starting at the 0 and drawing 99 gives "1.299.3". When no digit
    // follows, another text is returned.
    const std::size_t start = text.find_first_of(kDigits, Below(text.size()));
    if (start == text.npos) return AnyText();
    // For a number at the very end, the count is far too large, and `replace` stops at the end of
    // the text.
    return text.replace(start, text.find_first_not_of(kDigits, start) - start, std::to_string(AnyInt()));
}

std::string Mutator::Mangled(std::string bytes) {
    // A cut at position 0 leaves nothing, and then there is no position left to draw, so the loop
    // ends early.
    for (int changes = 1 + Below(kMostChanges); changes > 0 && !bytes.empty(); --changes) {
        const int at = Below(bytes.size());
        // May reach past the end; `erase` and `substr` take what there is.
        const int length = 1 + Below(16);
        switch (Below(6)) {
            case 0: bytes.resize(at); break;
            case 1: bytes.erase(at, length); break;
            case 2: bytes.insert(at, bytes.substr(Below(bytes.size()), length)); break;
            case 3: bytes.insert(at, AnyText()); break;
            default: bytes[at] = static_cast<char>(AnyInt());
        }
    }
    return bytes;
}

std::string Mutator::Picture(std::string bytes) {
    if (OneIn(5)) return Mangled(std::move(bytes));
    // Whatever lacks the PNG signature is handled as JPEG, so samples must be one or the other.
    return bytes.starts_with(kPngSignature) ? Png(bytes) : Jpeg(std::move(bytes));
}

// A decoder drops a chunk whose checksum is wrong, so each is made anew.
std::string Mutator::Png(const std::string& bytes) {
    constexpr std::size_t kField = 4, kHeaderFlags = 5;
    std::vector<std::string> chunks;  // each its type and its data
    // In the file a chunk is a length, a type, the data and a checksum, and the length counts the
    // data alone. A header of 13 bytes is kept here as 17 and takes up 25, so the next chunk
    // starts at 8 + 25 = 33.
    for (std::size_t at = kPngSignature.size(); at < bytes.size(); at += chunks.back().size() + 2 * kField) {
        chunks.push_back(bytes.substr(at + kField, kField + FromBigEndian(bytes.substr(at, kField))));
    }
    for (int changes = 1 + Below(2); changes > 0; --changes) {
        // Never 0, so the header stays in front; this needs at least two chunks. Insertion goes
        // before the chosen chunk, so the last one stays last.
        const int which = 1 + Below(chunks.size() - 1);
        switch (Below(5)) {
            // Skips the type and overwrites the width at 4 or the height at 8.
            case 0: chunks[0].replace(kField * (1 + Below(2)), kField, BigEndian(AnyOf(kSides))); break;
            // The five single bytes after width and height, from the bit depth to the interlacing.
            case 1: chunks[0][3 * kField + Below(kHeaderFlags)] = static_cast<char>(Below(17)); break;
            case 2: chunks[which] = chunks[which].substr(0, kField) + Mangled(chunks[which].substr(kField)); break;
            // The new chunk is filled with up to 39 bytes from the start of the picture, mangled
            // in turn.
            default: chunks.insert(chunks.begin() + which, AnyOf(kChunkTypes) + Mangled(bytes.substr(0, Below(40))));
        }
    }
    std::string png(kPngSignature);
    for (const std::string& chunk : chunks) png += BigEndian(chunk.size() - kField) + chunk + BigEndian(Crc32(chunk));
    return png;
}

std::string Mutator::Jpeg(std::string bytes) {
    constexpr std::size_t kFrameHeaderSize = 19, kHeightAt = 5;
    // The picture must contain this marker, because the first three cases count from it. No change
    // alters the length, so the position found here holds throughout.
    const std::size_t frame = bytes.find("\xff\xc0");
    for (int changes = 1 + Below(kMostChanges); changes > 0; --changes) {
        switch (Below(5)) {
            // The height lies at 5 and the width at 7, after the marker, the length and the
            // precision.
            case 0: bytes.replace(frame + kHeightAt + 2 * Below(2), 2, BigEndian(AnyOf(kSides), 2)); break;
            // Declares another coding process, while the data that follows stays as it was.
            case 1: bytes[frame + 1] = static_cast<char>(0xC0 + Below(3)); break;
            case 2: bytes[frame + Below(kFrameHeaderSize)] = static_cast<char>(AnyInt()); break;
            default: bytes[Below(bytes.size())] = static_cast<char>(AnyInt());
        }
    }
    return bytes;
}

}  // namespace vorandel::lab
