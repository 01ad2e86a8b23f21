// Shorthands for builder functions: each adds a child with one component and returns the component.
#pragma once

#include <string>

#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/ui/button.h"

namespace vorandel {

// Without a size it is as large as its picture. The node is named after the picture.
Image& AddImage(Node& parent, const Sprite& sprite, Vec2 position = {}, Vec2 size = {}, Color color = kWhite);
// The same, drawn as added light.
Image& AddGlow(Node& parent, const Sprite& sprite, Vec2 position = {}, Vec2 size = {}, Color color = kWhite);
// As it stands, untranslated.
Text& AddText(Node& parent, std::string text, const TextStyle& style, Vec2 position = {}, Vec2 size = {});
// Without a face it is an invisible area of that size.
Button& AddButton(Node& parent, std::string name, const Sprite& face, Vec2 position = {}, Vec2 size = {});

}  // namespace vorandel
