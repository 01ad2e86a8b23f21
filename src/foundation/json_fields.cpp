/*
 * A JsonFields is a cursor: a pointer to one JSON value and a direction. Read and Write make one
 * for the root and pass it to the record's list of members; each member gets a cursor of its own
 * from Member, and vectors get one per item from Element. Every Transfer for a plain value stores
 * it first when writing, then runs the same type check and read in both directions.
 */
#include "foundation/json_fields.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/debug_log.h"
#include "foundation/numbers.h"

namespace vorandel {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kIndent = 4;
// Far beyond any record. Copying a value recurses, so deeper ones are dropped while they are parsed.
constexpr int kMaxDepth = 32;

}  // namespace

bool JsonFields::Read(std::string_view text, const std::function<void(JsonFields&)>& fields) {
    const auto shallow = [](int depth, Json::parse_event_t, const Json&) { return depth <= kMaxDepth; };
    // Without exceptions, malformed text gives a discarded value, which isn't an object and so
    // fails the next test.
    Json root = Json::parse(text, shallow, /*allow_exceptions=*/false);
    if (!root.is_object()) return false;
    JsonFields json(root, Direction::Reading);
    fields(json);
    return true;
}

std::string JsonFields::Write(JsonStyle style, const std::function<void(JsonFields&)>& fields) {
    Json root = Json::object();
    JsonFields json(root, Direction::Writing);
    fields(json);
    // Invalid UTF-8 in a string is replaced, where the default handler would throw. An indent of
    // -1 puts everything on one line.
    return root.dump(style == JsonStyle::Indented ? kIndent : -1, ' ', false, Json::error_handler_t::replace);
}

bool JsonFields::Transfer(bool& value) {
    if (direction_ == Direction::Writing) *value_ = value;
    if (!value_->is_boolean()) return false;
    value = value_->get<bool>();
    return true;
}

// Goes through 64 bits so that a number too large for an int is refused rather than wrapped:
// 3000000000 leaves `value` as it was.
bool JsonFields::Transfer(int& value) {
    std::int64_t wide = value;
    if (!Transfer(wide) || Saturate(wide) != wide) return false;
    value = static_cast<int>(wide);
    return true;
}

bool JsonFields::Transfer(std::int64_t& value) {
    if (direction_ == Direction::Writing) *value_ = value;
    if (!value_->is_number()) return false;
    // 200.0 is a whole number too.
    constexpr double kLimit = 0x1p63;
    const double number = value_->get<double>();
    // A signed integer fits as it is. Unsigned and floating numbers must be whole and below 2^63:
    // 200.0 gives 200, while 200.5 and 1e30 are refused.
    if (value_->type() != Json::value_t::number_integer &&
        (std::abs(number) >= kLimit || number != std::trunc(number))) {
        return false;
    }
    value = value_->get<std::int64_t>();
    return true;
}

bool JsonFields::Transfer(float& value) {
    // By way of its text, so that 0.1f is written "0.1" and not "0.10000000149011612".
    double wide = ParseDouble(ToInvariant(value)).value_or(0);
    if (!Transfer(wide)) return false;
    if (direction_ == Direction::Writing) return true;
    // Converting a double beyond float's range is undefined, so 1e39 is refused.
    if (std::abs(wide) > static_cast<double>(std::numeric_limits<float>::max())) return false;
    value = static_cast<float>(wide);
    return true;
}

// A NaN or an infinity is dumped as null, which Member later reads as absent.
bool JsonFields::Transfer(double& value) {
    if (direction_ == Direction::Writing) *value_ = value;
    if (!value_->is_number()) return false;
    value = value_->get<double>();
    return true;
}

bool JsonFields::Transfer(std::string& value) {
    if (direction_ == Direction::Writing) *value_ = value;
    if (!value_->is_string()) return false;
    value = value_->get<std::string>();
    return true;
}

bool JsonFields::BeginObject() {
    // Replaces whatever was there, so that Member can add names to an empty object.
    if (direction_ == Direction::Writing) *value_ = Json::object();
    return value_->is_object();
}

std::optional<std::size_t> JsonFields::BeginArray(std::size_t sizeToWrite) {
    // Makes all the elements at once, as nulls, so that Element finds each slot in place.
    if (direction_ == Direction::Writing) *value_ = Json::array_t(sizeToWrite);
    if (!value_->is_array()) return std::nullopt;
    return value_->size();
}

// The cursor points into the parent's storage, which adding another name may move, so finish with
// one member before asking for the next.
std::optional<JsonFields> JsonFields::Member(const char* name) {
    if (direction_ == Direction::Writing) return JsonFields((*value_)[name], direction_);
    const auto found = value_->find(name);
    // A null counts as absent and isn't logged.
    if (found == value_->end() || found->is_null()) return std::nullopt;
    return JsonFields(*found, direction_);
}

JsonFields JsonFields::Element(std::size_t index) { return {(*value_)[index], direction_}; }

void JsonFields::ReportUnusable(const char* name) {
    DebugPrint(std::string("JsonFields ignored a value of the wrong type field=") + name);
}

}  // namespace vorandel
