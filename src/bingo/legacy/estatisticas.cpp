/*
 * Reads both stored totals anew on each update and rewrites the three texts, whose pointers must
 * be set before the first one.
 */
#include "bingo/legacy/estatisticas.h"

#include <fmt/format.h>

#include "engine/core/services.h"
#include "engine/draw/text.h"
#include "platform/preference_store.h"

namespace vorandel {

void Estatisticas::OnUpdate() {
    const auto& store = Service<PreferenceStore>();
    const float totalGanho = store.GetFloat("totalGanho", 10);
    const float totalAposta = store.GetFloat("totalAposta", 1000);
    txtganho->text = fmt::format("{:.2f}", totalGanho);
    txtaposta->text = fmt::format("{:.2f}", totalAposta);
    // With neither total stored, 10 / 1000 * 100 shows as 1%.
    txtpercentual->text = fmt::format("{:.0f}%", totalGanho / totalAposta * 100);  // halves go to the even neighbour
}

}  // namespace vorandel
