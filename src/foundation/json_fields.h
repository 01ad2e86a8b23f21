// Plain records to and from JSON. A record lists its members once, and the list serves both directions:
//
//     void StoreItem::Fields(JsonFields& json) {
//         json("id", id);
//         json("rewardCoins", rewardCoins);
//     }
//
// Reading is tolerant, because the text may come from the backend or from another version of the game: unknown names
// are ignored, and a member that is absent or has the wrong type keeps the value it has in a new record.
#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace vorandel {

class JsonFields;

template <class T>
concept JsonRecord = requires(T& record, JsonFields& json) {
    record.Fields(json);
};

enum class JsonStyle { Compact, Indented };

class JsonFields {
public:
    // A member is a bool, int, int64, float, double, enum, string, record, or a vector of one of these.
    template <class T>
    void operator()(const char* name, T& member) {
        if (auto json = Member(name); json && !json->Transfer(member)) ReportUnusable(name);
    }

    // For a member that is left out while it holds nothing.
    bool IsWriting() const { return direction_ == Direction::Writing; }

    // The work behind FromJson and ToJson. Read is false when the text isn't a JSON object.
    static bool Read(std::string_view text, const std::function<void(JsonFields&)>& fields);
    static std::string Write(JsonStyle style, const std::function<void(JsonFields&)>& fields);

private:
    enum class Direction { Reading, Writing };

    JsonFields(nlohmann::ordered_json& value, Direction direction) : value_(&value), direction_(direction) {}

    // Each is false, and leaves its argument alone, when the value being read has another type.
    bool Transfer(bool& value);
    bool Transfer(int& value);
    bool Transfer(std::int64_t& value);
    bool Transfer(float& value);
    bool Transfer(double& value);
    bool Transfer(std::string& value);

    template <class T>
    requires std::is_enum_v<T>
    bool Transfer(T& value) {
        int number = static_cast<int>(value);
        if (!Transfer(number)) return false;
        value = static_cast<T>(number);
        return true;
    }

    template <JsonRecord T>
    bool Transfer(T& record) {
        if (!BeginObject()) return false;
        record.Fields(*this);
        return true;
    }

    template <class T>
    bool Transfer(std::vector<T>& list) {
        const auto size = BeginArray(list.size());
        if (!size) return false;
        std::vector<T> elements = direction_ == Direction::Writing ? list : std::vector<T>(*size);
        for (std::size_t i = 0; i < *size; ++i) {
            if (!Element(i).Transfer(elements[i])) return false;
        }
        list = std::move(elements);
        return true;
    }

    bool BeginObject();
    std::optional<std::size_t> BeginArray(std::size_t sizeToWrite);
    std::optional<JsonFields> Member(const char* name);
    JsonFields Element(std::size_t index);
    static void ReportUnusable(const char* name);

    nlohmann::ordered_json* value_;
    Direction direction_;
};

// None when the text is empty or isn't a JSON object.
template <JsonRecord T>
std::optional<T> FromJson(std::string_view text) {
    T record{};
    if (!JsonFields::Read(text, [&](JsonFields& json) { record.Fields(json); })) return std::nullopt;
    return record;
}

// Members are written in the order in which the record lists them.
template <JsonRecord T>
std::string ToJson(T record, JsonStyle style = JsonStyle::Compact) {
    return JsonFields::Write(style, [&](JsonFields& json) { record.Fields(json); });
}

}  // namespace vorandel
