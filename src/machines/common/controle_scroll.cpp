/*
 * Moves a text from right to left through a masked window and starts it over, and builds the
 * marquees that tell the jackpot's rule. AddMarquee takes a function instead of a fixed text, so
 * that the words and the distance to travel can be worked out again whenever the language changes.
 */
#include "machines/common/controle_scroll.h"

#include <algorithm>
#include <functional>
#include <string>

#include "bingo/rules/machine_row.h"
#include "engine/draw/canvas.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "engine/ui/layout.h"
#include "foundation/localization_manager.h"
#include "foundation/strings.h"

namespace vorandel {
namespace {

constexpr float kReadingSpeed = 75;  // pixels a second

}  // namespace

void ControleScroll::OnUpdate() {
    scrollableContent->position = {pos_, 0};
    // Once the content has passed EndPos, the next position is StartPos itself, without carrying
    // over the overshoot.
    pos_ = pos_ < EndPos ? StartPos : pos_ - Speed * Time::DeltaTime();
}

namespace {

ControleScroll& AddMarquee(Node& parent, Vec2 position, Vec2 size, const TextStyle& style,
                           std::function<std::string()> words) {
    Node& window = parent.AddChild("marquee", position, size);
    window.Add<Mask>();
    auto& marquee = window.Add<ControleScroll>();
    Text& text = AddText(window, "", style);
    marquee.scrollableContent = &text.node();
    marquee.Speed = kReadingSpeed;

    const auto translate = [&marquee, &text, size, words = std::move(words)] {
        text.text = words();
        // Half the window plus half the text puts the text just outside. A window of 300 and a
        // text of 500 give 400: the text's left edge starts at 150, the window's right edge, and
        // at -400 its right edge has reached -150.
        marquee.StartPos = (size.x + text.Bounds().Size().x) / 2;
        marquee.EndPos = -marquee.StartPos;
    };
    // Run once by hand, since the event only reports later changes and the marquee needs its words
    // and range from the start.
    translate();
    LocalizationManager::instance().onUpdateLocalizedTexts.Connect(marquee, translate);
    return marquee;
}

}  // namespace

ControleScroll& AddJackpotMarquee(Node& parent, Vec2 position, Vec2 size, const TextStyle& style) {
    return AddMarquee(parent, position, size, style, [] { return Localized(ControleScroll::Rolar); });
}

ControleScroll& AddJackpotMarquee(Node& parent, Vec2 position, Vec2 size, const TextStyle& style,
                                  const MachineRow& row) {
    // The card's own limit may be shorter than the machine's.
    const int ball = std::min(row.jackpotBalls, row.makeCard()->JackpotBalls());
    // Only the ball's number is kept, not the row. It replaces the "#" after translation, so each
    // language can place it where its sentence needs it.
    return AddMarquee(parent, position, size, style, [ball] {
        return Localized(ControleScroll::Rolar) + "   ★   " +
               ReplaceAll(Localized(ControleScroll::RolarBola), "#", std::to_string(ball));
    });
}

}  // namespace vorandel
