// The pages that bingo machines make their help from. The prizes come straight from the card's table.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "bingo/help_panel.h"
#include "bingo/rules/card_table.h"
#include "engine/core/color.h"

namespace vorandel {

class ColorCard;

// The key of its name.
const char* PatternName(PatternId id);

// A prize as a pay table lists it.
struct HelpPrize {
    std::string name;  // a key
    CellSet cells;
    int pays;
    bool top = false;
    int rows = 3;  // of the card's grid, of five columns
};

// The prizes with their names and pays, from small to big, then a page on how they add up.
HelpBook::Tab PrizesTab(std::vector<HelpPrize> prizes, Color lit, Builder sums);
// Every pattern of the table, and how its prizes add up.
HelpBook::Tab PrizesTab(const CardTable& table, Color lit);

// A picture in a space of about 440 by 340 on the left; a heading and some sentences on the right. All are keys.
Builder TopicPage(std::string heading, std::vector<std::string> sentences, Builder picture);

Builder NearMissPage(Builder picture);

// The button bar and automatic play, which are the same on every machine.
Builder ControlsPage();
Builder AutoPlayPage();

// For pictures: a ball that shows that number, a centred row of them, and a pattern in large cells.
Node& AddHelpBall(Node& parent, int number, Vec2 position, float diameter);
void AddHelpBalls(Node& parent, const std::vector<int>& numbers, float y, float diameter);
Node& AddHelpPattern(Node& parent, CellSet cells, Color lit, Vec2 position, int rows = 3);

// Deals a card of a picture these numbers, and marks those cells: the pattern is then made, or one number short. A made
// pattern shows what it pays, or else the win given.
inline constexpr std::array kSampleNumbers = {3, 7, 12, 19, 24, 28, 35, 41, 46, 53, 58, 67, 72, 81, 88};
ColorCard& ShowSample(ColorCard& card, CellSet marked, PatternId pattern, std::string win = {});
std::vector<int> SampleNumbers(CellSet cells);
// The first pictures of a 3x5 table card's help, on the machine's own face of it: a V made, with the balls that made it
// in a row at `ballsY`, and a square that lacks one number.
void ShowSampleGame(Node& picture, ColorCard& face, float ballsY, float ballDiameter);
void ShowSampleNearMiss(ColorCard& face);

}  // namespace vorandel
