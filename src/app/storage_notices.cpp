/*
 * Turns trouble with the saved game into messages for the player: `Watch` logs each problem and
 * files a notice, and `OnUpdate` shows the filed notices one at a time.
 */
#include "app/storage_notices.h"

#include "foundation/localization_manager.h"
#include "foundation/logg.h"
#include "foundation/popups/message_manager.h"
#include "platform/preference_store.h"

namespace vorandel {
namespace {

constexpr std::string_view kTag = "StorageNotices";
constexpr std::string_view kDamaged =
    "O jogo salvo neste aparelho estava danificado. Guardamos o arquivo antigo e criamos um novo.";
constexpr std::string_view kCannotSave =
    "Não foi possível salvar: o disco está cheio ou protegido. Deixe o jogo aberto e ele salvará assim que puder.";

}  // namespace

void StorageNotices::Watch(PreferenceStore& store) {
    if (store.setAsideAs()) {
        Logg::LogError(kTag, "The saved game was damaged and is kept as " + *store.setAsideAs());
        unanswered_.insert(kDamaged);
    }
    store.onWriteFailed.Connect(*this, [this](const std::string& reason) {
        Logg::LogError(kTag, "Can't write the saved game: " + reason);
        unanswered_.insert(kCannotSave);
    });
}

void StorageNotices::OnUpdate() {
    if (unanswered_.empty() || MessageManager::IsOpen()) return;
    // The set sorts by text, so with both waiting the cannot-save notice ("Não") comes before the
    // damage notice ("O jogo").
    const std::string_view notice = *unanswered_.begin();
    // Erased only by the player's answer; until then an update that finds no message open shows it
    // again.
    MessageManager::instance().Show(Localized(notice), Guard([this, notice] { unanswered_.erase(notice); }));
}

}  // namespace vorandel
