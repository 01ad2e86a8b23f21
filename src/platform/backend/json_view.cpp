/*
 * Looks into a parsed document through views that hold just a pointer into it. Each accessor
 * checks the type first and falls back to an empty result, so lookups can be chained unchecked.
 * `ParseJson` makes the document, which must outlive its views.
 */
#include "platform/backend/json_view.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace vorandel {
namespace {

// Copying and writing JSON recurse, so unbounded nesting would overflow the stack.
constexpr int kMaxDepth = 64;

}  // namespace

JsonView JsonView::operator[](const std::string& name) const {
    if (!IsObject()) return {};
    const auto member = json_->find(name);
    return member == json_->end() ? JsonView() : JsonView(*member);
}

bool JsonView::Exists() const { return json_ && !json_->is_null(); }
bool JsonView::IsObject() const { return json_ && json_->is_object(); }
bool JsonView::IsList() const { return json_ && json_->is_array(); }
bool JsonView::IsText() const { return json_ && json_->is_string(); }
bool JsonView::IsTrue() const { return json_ && json_->is_boolean() && json_->get<bool>(); }

std::string JsonView::Text() const { return IsText() ? json_->get<std::string>() : std::string(); }

std::optional<int> JsonView::Int() const {
    if (!json_ || !json_->is_number()) return std::nullopt;
    const double number = json_->get<double>();
    // A double holds every `int` exactly, so 3.0 gives 3 and 3.5 gives nothing. The range is
    // tested before the cast, which is undefined for a number that doesn't fit.
    const bool fits = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
    if (!fits || number != static_cast<int>(number)) return std::nullopt;
    return static_cast<int>(number);
}

std::vector<JsonView> JsonView::Items() const {
    if (!IsList()) return {};
    return std::vector<JsonView>(json_->begin(), json_->end());
}

std::vector<std::pair<std::string, JsonView>> JsonView::Members() const {
    std::vector<std::pair<std::string, JsonView>> members;
    if (!IsObject()) return members;
    for (const auto& [name, value] : json_->get_ref<const Json::object_t&>()) members.emplace_back(name, value);
    return members;
}

TextMap JsonView::Texts() const {
    TextMap texts;
    for (const auto& [name, value] : Members()) {
        if (value.IsText()) texts[name] = value.Text();
    }
    return texts;
}

std::string JsonView::Dump() const { return json_ ? JsonText(*json_) : "null"; }

Json ParseJson(const std::string& text) {
    bool tooDeep = false;
    const auto watchDepth = [&](int depth, Json::parse_event_t, Json&) {
        // The outermost value has depth 0, so the first thing refused sits inside 65 containers.
        // The flag then stays set.
        tooDeep |= depth > kMaxDepth;
        return !tooDeep;
    };
    Json json = Json::parse(text, watchDepth, /*allow_exceptions=*/false);
    // Dropping a nested value can leave a valid outer one, so the flag counts too. The text `null`
    // gives the same result.
    if (tooDeep || json.is_discarded()) return nullptr;
    return json;
}

}  // namespace vorandel
