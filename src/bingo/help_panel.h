// The help screen of a bingo machine: a row of tabs, each with pages of its own. The machine writes what is on them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/screens/game_screen.h"

namespace vorandel {

class Button;

// What a machine's help holds.
class HelpBook {
public:
    static constexpr Vec2 kPageSize{1080, 372};
    static constexpr Vec2 kWellSize = kPageSize + Uniform(12);  // the sunken frame round the pages

    struct Tab {
        std::string name;  // of its button, and in the player events
        std::string key;
        std::vector<Builder> pages;  // each fills a node of kPageSize
    };

    void AddTab(Tab tab) { tabs_.push_back(std::move(tab)); }
    const std::vector<Tab>& tabs() const { return tabs_; }

private:
    std::vector<Tab> tabs_;
};

class HelpPanel final : public GameScreen<HelpPanel> {
public:
    std::vector<Node*> paginas;  // by tab; each holds a pager
    std::vector<Button*> tabs;
    Button* close = nullptr;

    // Behind the spinner, while its template loads.
    static void LoadAndShow();

    void Show() override;
    void escolhePagina(int page);
    void CloseHelp();

private:
    void OnStart() override;
    void Select(int page);
};

void BuildHelpPanel(Node& root);

}  // namespace vorandel
