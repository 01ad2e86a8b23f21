// The base of the configuration records. A record ships as assets/config/<name>.json, and the backend's title data can
// replace it, whole, under the same name:
//
//     struct StoreInfo : ConfigData<StoreInfo> {
//         static constexpr std::string_view kName = "StoreInfo";
//         std::vector<StoreItem> items;
//
//         void Fields(JsonFields& json);
//         bool Validate();  // Optional: repairs what its readers couldn't use, or is false to refuse the record.
//     };
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/services.h"
#include "foundation/json_fields.h"

namespace vorandel {

// Where the texts of the records come from. Each is empty when its source lacks the record.
namespace ConfigSource {

// The online services install the reader of the title data here.
void SetRemote(std::function<std::string(const std::string& name)> read);

std::string Remote(std::string_view name);
std::string BuiltIn(std::string_view name);

void ReportRefused(std::string_view name);
void ReportDefaulted(std::string_view name, std::string_view field);

}  // namespace ConfigSource

// The records that it hands out are shared and live as long as the application: a change is seen by every reader.
template <class T>
class ConfigData {
public:
    // The remote record from the first call that finds a usable one; until then the built-in record.
    static T& Instance() {
        State& state = AppState<State>();
        if (!state.hasInstance) {
            if (std::string text = GetRemoteJson(); text != state.refusedText) Keep(std::move(text));
        }
        return state.hasInstance ? state.instance : DefaultInstance();
    }

    static T& DefaultInstance() {
        State& state = AppState<State>();
        if (!state.defaultInstance) state.defaultInstance = Parse(GetResourcesJson()).value_or(T{});
        return *state.defaultInstance;
    }

    static std::string GetRemoteJson() { return ConfigSource::Remote(T::kName); }
    static std::string GetResourcesJson() { return ConfigSource::BuiltIn(T::kName); }

    // Both replace the record that Instance has kept.
    static void LoadDefault() { Keep(GetResourcesJson()); }
    static void LoadCloud() { Keep(GetRemoteJson()); }

    // The validated record of a text. None for an empty text and, with a log line, for an unusable one.
    static std::optional<T> Parse(std::string_view text) {
        if (text.empty()) return std::nullopt;
        if (auto record = FromJson<T>(text); record && record->Validate()) return record;
        ConfigSource::ReportRefused(T::kName);
        return std::nullopt;
    }

    bool Validate() { return true; }

protected:
    // For Validate: gives a field that isn't usable the value it has in a new record.
    template <class Field>
    void DefaultUnless(bool usable, Field T::*field, std::string_view fieldName) {
        if (usable) return;
        ConfigSource::ReportDefaulted(T::kName, fieldName);
        static_cast<T&>(*this).*field = T{}.*field;
    }

private:
    struct State {
        std::optional<T> defaultInstance;
        T instance{};
        bool hasInstance = false;
        std::string refusedText;  // An unusable text is parsed and reported once, not at every read.
    };

    static void Keep(std::string text) {
        State& state = AppState<State>();
        auto record = Parse(text);
        state.hasInstance = record.has_value();
        state.refusedText = record ? std::string() : std::move(text);
        if (record) state.instance = std::move(*record);
    }
};

}  // namespace vorandel
