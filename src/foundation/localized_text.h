// Translates the label on its node, and again whenever the language changes.
#pragma once

#include <optional>
#include <string>

#include "engine/draw/text.h"

namespace vorandel {

class LocalizedText : public Component {
public:
    // Empty means the label's own first text.
    std::string key;

    // Shows another text from now on.
    void SetKey(std::string newKey);
    void UpdateUI();
    // The label's first text, whatever `key` is.
    std::string GetKey();

private:
    void OnEnable() override { UpdateUI(); }
    void Initialize();

    std::optional<std::string> originalText_;
};

// For builders: a child label that shows `key` in the player's language.
Text& AddLocalizedText(Node& parent, std::string key, const TextStyle& style, Vec2 position = {}, Vec2 size = {});

}  // namespace vorandel
