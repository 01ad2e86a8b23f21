/*
 * Builds child nodes for pictures, texts and buttons. AddGlow and AddButton go through AddImage,
 * so its fallback to the sprite's size holds for them too; AddText passes a zero size on.
 */
#include "engine/ui/layout.h"

namespace vorandel {

Image& AddImage(Node& parent, const Sprite& sprite, Vec2 position, Vec2 size, Color color) {
    // Only a size of zero both ways falls back; {100, 0} is kept.
    Node& node = parent.AddChild(std::string(sprite.name()), position, size == Vec2{} ? sprite.size() : size);
    return node.Add<Image>(sprite, color);
}

Image& AddGlow(Node& parent, const Sprite& sprite, Vec2 position, Vec2 size, Color color) {
    Image& image = AddImage(parent, sprite, position, size, color);
    image.additive = true;
    return image;
}

Text& AddText(Node& parent, std::string text, const TextStyle& style, Vec2 position, Vec2 size) {
    return parent.AddChild("text", position, size).Add<Text>(std::move(text), style);
}

Button& AddButton(Node& parent, std::string name, const Sprite& face, Vec2 position, Vec2 size) {
    Image& image = AddImage(parent, face, position, size);
    // Replaces the sprite's name, which AddImage gave the node.
    image.node().name = std::move(name);
    Button& button = image.node().Add<Button>();
    button.image = &image;
    return button;
}

}  // namespace vorandel
