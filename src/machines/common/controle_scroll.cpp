#include "machines/common/controle_scroll.h"

#include "engine/draw/canvas.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "engine/ui/layout.h"
#include "foundation/localization_manager.h"

namespace vorandel {
namespace {

constexpr float kReadingSpeed = 75;  // pixels a second

}  // namespace

void ControleScroll::OnUpdate() {
    scrollableContent->position = {pos_, 0};
    pos_ = pos_ < EndPos ? StartPos : pos_ - Speed * Time::DeltaTime();
}

ControleScroll& AddJackpotMarquee(Node& parent, Vec2 position, Vec2 size, const TextStyle& style) {
    Node& window = parent.AddChild("marquee", position, size);
    window.Add<Mask>();
    auto& marquee = window.Add<ControleScroll>();
    Text& text = AddText(window, "", style);
    marquee.scrollableContent = &text.node();
    marquee.Speed = kReadingSpeed;

    const auto translate = [&marquee, &text, size] {
        text.text = Localized(ControleScroll::Rolar);
        marquee.StartPos = (size.x + text.Bounds().Size().x) / 2;
        marquee.EndPos = -marquee.StartPos;
    };
    translate();
    LocalizationManager::instance().onUpdateLocalizedTexts.Connect(marquee, translate);
    return marquee;
}

}  // namespace vorandel
