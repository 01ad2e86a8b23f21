// Builders of a player's picture in its gold ring. Each starts with the default avatar.
#pragma once

#include "engine/core/geometry.h"

namespace vorandel {

class Button;
class Image;
class Node;

// Returns the picture; the ring is its child.
Image& AddAvatar(Node& parent, Vec2 at, float diameter);

struct AvatarButton {
    Button* button;
    Image* picture;
};

// The button "avatar": a picture with a pencil, which says that it can be changed.
AvatarButton AddAvatarButton(Node& parent, Vec2 at, float diameter);

}  // namespace vorandel
