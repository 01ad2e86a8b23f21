// The game's window: it shows the picture scaled and letterboxed, and turns what the desktop reports into input.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/draw/render_target.h"
#include "engine/ui/input.h"

namespace vorandel {

class Window final : public RenderTarget {
public:
    struct Events {
        std::vector<InputEvent> input;
        bool closed = false;
    };

    // Throws, saying why, when there is no display.
    Window(const std::string& title, bool fullscreen, bool waitForRefresh = true);
    ~Window() override;

    void SetIcon(const Bitmap& icon);
    Events Poll();
    bool IsMinimised() const;

    float Scale() const override;
    int AddTexture(int width, int height) override;
    void WriteTexture(int texture, int x, int y, const Bitmap& pixels) override;
    void DropTextures() override;
    void DropTexture(int texture) override;
    void Draw(const DrawList& list) override;

private:
    struct Parts;

    std::unique_ptr<Parts> parts_;
};

// The size in pixels that the window opens at on a desktop whose free area, less its panels, is `desktop`: the
// picture's own, or a smaller one of the same shape that leaves room for the window's frame around it.
Vec2 OpeningSize(Vec2 desktop);

}  // namespace vorandel
