// The pages that bingo machines make their help from. The prizes come straight from the card's table.
#pragma once

#include <string>
#include <vector>

#include "bingo/help_panel.h"
#include "bingo/rules/card_table.h"
#include "engine/core/color.h"

namespace vorandel {

// Every pattern of the table with its name and pay, from small to big, and then how prizes add up.
HelpBook::Tab PrizesTab(const CardTable& table, Color lit);

// A picture in a space of about 440 by 340 on the left; a heading and some sentences on the right. All are keys.
Builder TopicPage(std::string heading, std::vector<std::string> sentences, Builder picture);

// The button bar and automatic play, which are the same on every machine.
Builder ControlsPage();
Builder AutoPlayPage();

// For pictures: a ball that shows that number, and a pattern in large cells.
Node& AddHelpBall(Node& parent, int number, Vec2 position, float diameter);
Node& AddHelpPattern(Node& parent, CellSet cells, Color lit, Vec2 position);

}  // namespace vorandel
