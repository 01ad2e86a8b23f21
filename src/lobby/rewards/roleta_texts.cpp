/*
 * Fills and places the labels: child i takes prize i, so Prizes must be set first, with an entry
 * for each text child, or at() throws. With 15 children, child 1 lies at 386, that is 26 degrees.
 */
#include "lobby/rewards/roleta_texts.h"

#include "engine/draw/text.h"
#include "foundation/formatter_utils.h"

namespace vorandel {

float RoletaTexts::AngleOf(int index, int count) const {
    return 360 - 360.0f * static_cast<float>(index) / static_cast<float>(count) + offsetAngle;
}

void RoletaTexts::PlaceTexts() {
    for (int i = 0; i < node().ChildCount(); ++i) {
        Node& label = node().Child(i);
        if (Text* text = label.Get<Text>()) text->text = FormatterUtils::ToStringNumber(Prizes.at(i));
        label.rotation = AngleOf(i, node().ChildCount());
        label.position = Direction(label.rotation) * radius;
    }
}

}  // namespace vorandel
