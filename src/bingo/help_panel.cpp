#include "bingo/help_panel.h"

#include <algorithm>

#include "bingo/bingo.h"
#include "bingo/shell/scroll_snap_tabela.h"
#include "engine/core/debug_log.h"
#include "foundation/kit/kit.h"
#include "foundation/sound_manager.h"
#include "lobby/loading/load_spin_manager.h"
#include "online/services/analytics_manager.h"

namespace vorandel {
namespace {

// A chosen tab is back on its first page before the eye can follow.
constexpr float kRewindRate = 100;

// The width of each tab and the distance from one to the next.
struct TabRow {
    float width;
    float pitch;
};

// A row of that many tabs that spans the well at most.
TabRow FitTabRow(int tabs) {
    constexpr float kWidest = 258;
    constexpr float kGap = 16;
    const float count = static_cast<float>(std::max(tabs, 1));
    const float width = std::min(kWidest, (HelpBook::kWellSize.x - kGap * (count - 1)) / count);
    return {.width = width, .pitch = width + kGap};
}

}  // namespace

void HelpPanel::LoadAndShow() {
    LoadSpinManager::ShowWhileLoading<HelpPanel>([] {
        if (Bingo::IsBingo()) instance().Show();
    });
}

void HelpPanel::OnStart() {
    SoundManager::ConfigAudios(node());
    close->onClick.Connect(this, &HelpPanel::CloseHelp);
    for (int page = 0; page < std::ssize(tabs); ++page) {
        tabs[page]->onClick.Connect(*this, [this, page] { escolhePagina(page); });
    }
}

void HelpPanel::Show() {
    GameScreen::Show();
    Select(0);
    AnalyticsManager::Raise("on_help_show");
}

void HelpPanel::escolhePagina(int page) {
    DebugPrint("escolhePagina=" + std::to_string(page));
    Select(page);
    AnalyticsManager::Raise("on_help_select", "pagina", tabs[page]->node().name);
    SoundManager::PlayClick();
}

void HelpPanel::Select(int page) {
    for (int index = 0; index < std::ssize(paginas); ++index) {
        paginas[index]->SetActive(index == page);
        tabs[index]->interactable = index != page;
        auto& pager = *paginas[index]->GetInChildren<ScrollSnapTabela>(/*includeInactive=*/true);
        pager.decelerationRate = kRewindRate;
        pager.setStart();
    }
}

void HelpPanel::CloseHelp() {
    Hide();
    DebugPrint("CloseHelp");
    SoundManager::PlayClick();
}

void BuildHelpPanel(Node& root) {
    HelpBook book;
    if (Bingo::IsBingo()) Bingo::instance().writeHelp(book);

    auto& screen = root.Add<HelpPanel>();
    auto dialog = kit::Dialog(screen, {1200, 660}, {.title = "Ajuda", .ribbonWidth = 420});
    screen.close = dialog.CloseButton();

    // The row of tabs spans the well at most, and its labels shrink to fit where the tabs get narrow.
    const TabRow row = FitTabRow(static_cast<int>(book.tabs().size()));
    Vec2 at{-row.pitch * (static_cast<float>(book.tabs().size()) - 1) / 2, 226};
    for (const HelpBook::Tab& tab : book.tabs()) {
        Button& button = kit::Button(dialog.panel(), tab.name, tab.key,
                                     {.at = at, .size = {row.width, 58}, .tone = kit::Tone::Plum, .textSize = 25});
        // The chosen tab can't be pressed, and should look lit, not switched off.
        button.disabledSprite = "kit/button_gold";
        button.disabledTint = kWhite;
        screen.tabs.push_back(&button);
        at.x += row.pitch;

        Node& holder = dialog.panel().AddChild(tab.name + "Pages", {0, -2});
        AddImage(holder, "kit/well", {}, HelpBook::kWellSize);
        const auto pages = AddPager(holder, static_cast<int>(tab.pages.size()), HelpBook::kPageSize, 50);
        for (std::size_t page = 0; page < pages.size(); ++page) tab.pages[page](*pages[page]);
        screen.paginas.push_back(&holder);
    }
}

}  // namespace vorandel
