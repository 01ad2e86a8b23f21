/*
 * Keeps a label in the current language. UpdateUI is the one place that writes the label, reached
 * from OnEnable, SetKey and the language signal; each of them goes through Initialize, which takes
 * effect once.
 */
#include "foundation/localized_text.h"

#include "engine/ui/layout.h"
#include "foundation/localization_manager.h"

namespace vorandel {

void LocalizedText::Initialize() {
    const Text* label = node().Get<Text>();
    // Without a label nothing is marked as done, so a later call tries again; once done, the
    // signal isn't connected twice.
    if (originalText_ || !label) return;
    originalText_ = label->text;
    if (key.empty()) key = label->text;
    LocalizationManager::instance().onUpdateLocalizedTexts.Connect(this, &LocalizedText::UpdateUI);
}

void LocalizedText::SetKey(std::string newKey) {
    Initialize();
    key = std::move(newKey);
    UpdateUI();
}

void LocalizedText::UpdateUI() {
    Initialize();
    if (Text* label = node().Get<Text>()) label->text = LocalizationManager::Get(key);
}

std::string LocalizedText::GetKey() {
    Initialize();
    return originalText_.value_or("");
}

Text& AddLocalizedText(Node& parent, std::string key, const TextStyle& style, Vec2 position, Vec2 size) {
    Text& label = AddText(parent, std::move(key), style, position, size);
    label.node().Add<LocalizedText>();
    return label;
}

}  // namespace vorandel
