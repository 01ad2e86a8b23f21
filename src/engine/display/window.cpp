#include "engine/display/window.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "engine/display/damage.h"
#include "engine/display/offscreen.h"
#include "engine/display/partial_show.h"
#include "engine/display/window_geometry.h"
#include "engine/draw/sdl_support.h"

namespace vorandel {
namespace {

using TexturePtr = std::unique_ptr<SDL_Texture, FreeWith<SDL_DestroyTexture>>;

constexpr int kWidth = static_cast<int>(kPictureSize.x), kHeight = static_cast<int>(kPictureSize.y);
// The share of the desktop that a window may take when it opens: the frame's title bar and borders need the rest.
constexpr float kMostOfTheDesktop = 0.9f;
// The smallest window, as a share of the picture's size.
constexpr int kSmallestPart = 4;
// Above this share of the picture changed, a frame is filled whole: the areas' triangles cost this thread more than
// the pixels that they save cost the renderer's.
constexpr float kMostChangedToFillInParts = 0.7f;
// Frames drawn whole after the window's size changes, where it keeps its picture; all but the last are swapped.
constexpr int kFramesToSettle = 4;
// How long a window manager may take to grant or end full screen, before the window's own size is taken as its answer.
constexpr Uint64 kWindowManagersTime = 500;  // ms

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

class VideoSystem {
public:
    VideoSystem() {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
        // SDL falls back on drivers that show nothing, and the game would seem to hang.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
            SDL_Quit();
            throw std::runtime_error("there is no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)");
        }
    }
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_Quit(); }
};

// The largest area of the picture's shape, centred in an area of that size.
SDL_Rect Letterbox(int width, int height) {
    const float scale = std::min(width / kPictureSize.x, height / kPictureSize.y);
    const int w = std::max(1, static_cast<int>(std::lround(kWidth * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(kHeight * scale)));
    return {(width - w) / 2, (height - h) / 2, w, h};
}

std::string KeyName(SDL_Keycode key) {
    if (key == SDLK_AC_BACK) return std::string(kBackKey);
    std::string name = SDL_GetKeyName(key == SDLK_KP_ENTER ? SDLK_RETURN : key);
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return name;
}

}  // namespace

Vec2 OpeningSize(Vec2 desktop) {
    const float fit = kMostOfTheDesktop * std::min(desktop.x / kPictureSize.x, desktop.y / kPictureSize.y);
    const float scale = std::clamp(fit, 1.0f / kSmallestPart, 1.0f);
    return {std::round(kPictureSize.x * scale), std::round(kPictureSize.y * scale)};
}

struct Window::Parts {
    SDL_Rect Viewport() const {
        int width = kWidth, height = kHeight;
        SDL_GetRendererOutputSize(renderer.get(), &width, &height);
        return Letterbox(width, height);
    }

    Vec2 ToPicture(int x, int y) const {
        int width = kWidth, height = kHeight;
        SDL_GetWindowSize(window.get(), &width, &height);
        const SDL_Rect area = Letterbox(width, height);
        const Vec2 fraction{static_cast<float>(x - area.x) / area.w, static_cast<float>(y - area.y) / area.h};
        return Vec2{fraction.x - 0.5f, 0.5f - fraction.y} * kPictureSize;
    }

    // Full screen is the window manager's to grant. SDL takes the request as granted and reports the screen's size at
    // once; the window's own size is asked of the display until the two agree or the window manager has had its time.
    void ToggleFullscreen() {
        const bool isFullscreen = SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN;
        if (!isFullscreen) SDL_GetWindowSize(window.get(), &windowedSize.x, &windowedSize.y);
        SDL_SetWindowFullscreen(window.get(), isFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        // Where nothing granted full screen, SDL would keep the screen's size for the window's.
        if (isFullscreen) SDL_SetWindowSize(window.get(), windowedSize.x, windowedSize.y);
        askedAt = SDL_GetTicks64();
    }

    // Where the window didn't take the size that SDL expects, SDL is told the size that it has, out of full screen, so
    // that the picture fills the window and the next F11 asks again.
    void FollowTheWindowsSize() {
        if (!askedAt) return;
        const std::optional<WindowGeometry::Size> actual = geometry.SizeOf(window.get());
        WindowGeometry::Size expected;
        SDL_GetWindowSize(window.get(), &expected.width, &expected.height);
        if (!actual || *actual == expected) {
            askedAt.reset();
        } else if (SDL_GetTicks64() - *askedAt >= kWindowManagersTime) {
            askedAt.reset();
            if (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN) SDL_SetWindowFullscreen(window.get(), 0);
            SDL_SetWindowSize(window.get(), actual->width, actual->height);
        }
    }

    TexturePtr MakeTexture(int width, int height) {
        TexturePtr texture(
            SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height));
        if (!texture) Fail("can't make a texture");
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        sizes.push_back({static_cast<float>(width), static_cast<float>(height)});
        linear.push_back(true);
        return texture;
    }

    // Without a graphics card, filtering costs more than half again as much as taking the nearest texel. The two look
    // the same where each pixel falls on a texel, as most often where a large picture fills the window.
    void ChooseFiltering(const DrawList& list) {
        needsLinear.assign(textures.size(), false);
        for (const DrawList::Batch& batch : list.batches) {
            char& needs = needsLinear[batch.texture];
            for (int i = batch.firstIndex; i < batch.firstIndex + batch.indexCount && !needs; i += 3) {
                needs = !FallsOnTexels(list, &list.indices[i], sizes[batch.texture]);
            }
        }
        for (std::size_t texture = 0; texture < textures.size(); ++texture) {
            if (!textures[texture] || linear[texture] == needsLinear[texture]) continue;
            linear[texture] = needsLinear[texture];
            damage.TextureChanged(static_cast<int>(texture));
            SDL_SetTextureScaleMode(textures[texture].get(),
                                    linear[texture] ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        }
    }

    // Whether the triangle's texels are the target's pixels, moved by whole pixels.
    static bool FallsOnTexels(const DrawList& list, const int* corners, Vec2 size) {
        constexpr float kTolerance = 1.0f / 64;
        const auto shift = [&](int corner) {
            const Vertex& vertex = list.vertices[corners[corner]];
            return vertex.position - vertex.uv * size;
        };
        const Vec2 first = shift(0);
        if (std::abs(first.x - std::round(first.x)) > kTolerance ||
            std::abs(first.y - std::round(first.y)) > kTolerance)
            return false;
        for (int corner = 1; corner < 3; ++corner) {
            const Vec2 other = shift(corner);
            if (std::abs(other.x - first.x) > kTolerance || std::abs(other.y - first.y) > kTolerance) return false;
        }
        return true;
    }

    static constexpr int kPair = 6;  // indices

    // Only what may reach into the area, when there is one. The rasteriser takes each batch's triangles two at a
    // time, and fills a pair that makes a rectangle as one, to slightly different pixels along its edges; so pairs
    // are left out whole, and every batch keeps its first pair and odd last triangle, lest two batches of one
    // texture meet and be drawn as one with their pairs shifted. An area needs the pairs' bounds of this frame.
    void DrawTriangles(const DrawList& list, const SDL_Rect* area) const {
        const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
            SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
            SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        std::size_t pair = 0;
        for (const DrawList::Batch& batch : list.batches) {
            const int* indices = &list.indices[batch.firstIndex];
            localIndices.clear();
            for (int i = 0; i < batch.indexCount; i += kPair, ++pair) {
                const int end = std::min(i + kPair, batch.indexCount);
                if (area && i > 0 && end - i == kPair && !Reaches(pairBounds[pair], *area)) continue;
                localIndices.insert(localIndices.end(), indices + i, indices + end);
            }
            SDL_Texture* texture = textures[batch.texture].get();
            SDL_SetTextureBlendMode(texture, batch.opaque ? SDL_BLENDMODE_NONE : premultiplied);
            // SDL checks every vertex that it is given, so it gets only those of the triangles drawn: a batch's own,
            // or, for an area, the corners of what is drawn there, one by one as SDL would lay them out.
            const Vertex* vertices = nullptr;
            int vertexCount = 0;
            const int* order = nullptr;
            if (area) {
                localVertices.clear();
                for (const int index : localIndices) localVertices.push_back(list.vertices[index]);
                vertices = localVertices.data();
                vertexCount = static_cast<int>(localVertices.size());
            } else {
                const auto [lowest, highest] = std::ranges::minmax(localIndices);
                for (int& index : localIndices) index -= lowest;
                vertices = &list.vertices[lowest];
                vertexCount = highest + 1 - lowest;
                order = localIndices.data();
            }
            SDL_RenderGeometryRaw(renderer.get(), texture, &vertices->position.x, sizeof(Vertex),
                                  reinterpret_cast<const SDL_Color*>(&vertices->r), sizeof(Vertex), &vertices->uv.x,
                                  sizeof(Vertex), vertexCount, order, order ? static_cast<int>(localIndices.size()) : 0,
                                  sizeof(int));
        }
    }

    // Of each batch's triangles two at a time, in the order drawn: found once a frame, for all its areas.
    void FindPairBounds(const DrawList& list) {
        pairBounds.clear();
        for (const DrawList::Batch& batch : list.batches) {
            const int* indices = &list.indices[batch.firstIndex];
            for (int i = 0; i < batch.indexCount; i += kPair) {
                const Vec2 first = list.vertices[indices[i]].position;
                Rect bounds{first, first};
                for (int corner = i + 1; corner < std::min(i + kPair, batch.indexCount); ++corner)
                    bounds = bounds.Including(list.vertices[indices[corner]].position);
                pairBounds.push_back(bounds);
            }
        }
    }

    static bool Reaches(const Rect& bounds, const SDL_Rect& area) {
        return bounds.min.x < area.x + area.w && bounds.max.x > area.x && bounds.min.y < area.y + area.h &&
               bounds.max.y > area.y;
    }

    // Puts on the screen what the last frame filled again, once the renderer's threads have finished it.
    void ShowDrawn() {
        if (!drawn) return;
        if (showWhole) drawn = {{0, 0, keptSize.x, keptSize.y}};
        showWhole = false;
        if (!partialShow->Show(*drawn, keptSize.y)) framesToDrawWhole = kFramesToSettle;
        drawn.reset();
    }

    // Fills again only what changed since the last frame, over the picture that the window keeps. The frame is shown
    // as the next one begins to be drawn: until then the renderer's threads fill it, while this one steps the game
    // and paints the next.
    void DrawChanges(const DrawList& list, const SDL_Rect& viewport) {
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(renderer.get(), &width, &height);
        // The drawable takes the window's new size only as the picture is swapped onto the screen: until it has, every
        // frame is drawn whole and swapped, and the last of them shown without a swap, which may not keep the picture.
        // What was drawn at the size before is drawn again whole.
        if (width != keptSize.x || height != keptSize.y) {
            keptSize = {width, height};
            framesToDrawWhole = kFramesToSettle;
            drawn.reset();
        }
        bool swap = false;
        if (framesToDrawWhole > 0) {
            damage.Forget();
            swap = --framesToDrawWhole > 0;
        }
        std::vector<PixelArea> areas = damage.Next(list, viewport.w, viewport.h);
        // Where much of the picture changed, one pass over all of it costs less than a pass for each area.
        int changed = 0;
        for (const PixelArea& area : areas) changed += area.width * area.height;
        const bool whole = changed > viewport.w * viewport.h * kMostChangedToFillInParts;
        if (!whole) FindPairBounds(list);
        // The last frame stays as it is until it has been shown.
        ShowDrawn();
        if (whole) {
            SDL_RenderClear(renderer.get());
            SDL_RenderSetViewport(renderer.get(), &viewport);
            DrawTriangles(list, nullptr);
        } else {
            SDL_RenderSetViewport(renderer.get(), &viewport);
            SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_NONE);
            for (const PixelArea& part : areas) {
                const SDL_Rect area{part.x, part.y, part.width, part.height};
                SDL_RenderSetClipRect(renderer.get(), &area);
                SDL_RenderFillRect(renderer.get(), &area);
                DrawTriangles(list, &area);
                // The renderer's threads fill this area while this one lays out the next.
                SDL_RenderFlush(renderer.get());
                partialShow->StartFilling();
            }
            SDL_RenderSetClipRect(renderer.get(), nullptr);
        }
        if (swap) return SDL_RenderPresent(renderer.get());
        SDL_RenderFlush(renderer.get());
        partialShow->StartFilling();

        // A frame drawn anew shows the borders around the picture too.
        if (areas.size() == 1 && areas[0] == PixelArea{0, 0, viewport.w, viewport.h}) {
            areas = {{0, 0, width, height}};
        } else {
            for (PixelArea& area : areas) {
                area.x += viewport.x;
                area.y += viewport.y;
            }
        }
        drawn = std::move(areas);
    }

    void DrawInMemory(const DrawList& list) {
        software->Draw(list);
        if (textures.empty()) textures.push_back(MakeTexture(kWidth, kHeight));
        SDL_UpdateTexture(textures[0].get(), nullptr, software->picture().pixels.data(), kWidth * 4);
        SDL_RenderCopy(renderer.get(), textures[0].get(), nullptr, nullptr);
    }

    VideoSystem video;
    WindowGeometry geometry;
    std::unique_ptr<SDL_Window, FreeWith<SDL_DestroyWindow>> window;
    SDL_Point windowedSize{kWidth, kHeight};  // to come back to from full screen
    std::optional<Uint64> askedAt;            // the time of a request for full screen, or its end, not yet settled
    std::unique_ptr<SDL_Renderer, FreeWith<SDL_DestroyRenderer>> renderer;
    std::vector<TexturePtr> textures;
    std::vector<Vec2> sizes;   // of each texture
    std::vector<char> linear;  // each texture's filtering, as last set
    std::vector<char> needsLinear;
    std::unique_ptr<Offscreen> software;       // where there is no OpenGL
    std::unique_ptr<PartialShow> partialShow;  // where OpenGL runs on the processor
    Damage damage;
    SDL_Point keptSize{0, 0};  // of the picture that the window keeps
    int framesToDrawWhole = 0;
    bool showWhole = false;  // the display lost what it showed
    // Of the drawable: what the last frame drew in the picture that the window keeps, not yet shown.
    std::optional<std::vector<PixelArea>> drawn;
    std::vector<Rect> pairBounds;  // of this frame, where it is drawn in areas
    mutable std::vector<int> localIndices;
    mutable std::vector<Vertex> localVertices;
};

Window::Window(const std::string& title, bool fullscreen, bool waitForRefresh) : parts_(std::make_unique<Parts>()) {
    const Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // A window as large as a small screen would lose its bottom edge under the frame's title bar or a panel.
    SDL_Rect desktop{0, 0, kWidth * 2, kHeight * 2};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const Vec2 size = OpeningSize({static_cast<float>(desktop.w), static_cast<float>(desktop.h)});
    // Everything is drawn in order, so the picture needs no depth: on a renderer without a graphics card, a depth
    // buffer would be another picture's worth of memory.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    parts_->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(size.x), static_cast<int>(size.y), flags));
    if (!parts_->window) Fail("can't open a window");
    parts_->windowedSize = {static_cast<int>(size.x), static_cast<int>(size.y)};
    if (fullscreen) parts_->askedAt = SDL_GetTicks64();
    SDL_SetWindowMinimumSize(parts_->window.get(), kWidth / kSmallestPart, kHeight / kSmallestPart);

    parts_->renderer.reset(
        SDL_CreateRenderer(parts_->window.get(), -1, waitForRefresh ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!parts_->renderer) Fail("can't draw in the window");
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(parts_->renderer.get(), &info);
    if (info.flags & SDL_RENDERER_SOFTWARE) parts_->software = std::make_unique<Offscreen>();
    if (std::string_view(info.name) == "opengl") parts_->partialShow = PartialShow::Find();
}

Window::~Window() = default;

void Window::SetIcon(const Bitmap& icon) { SDL_SetWindowIcon(parts_->window.get(), ViewOf(icon).get()); }

bool Window::IsMinimised() const {
    return SDL_GetWindowFlags(parts_->window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

// SDL reports a touch as the mouse too, so the two are one pointer here.
Window::Events Window::Poll() {
    using Kind = InputEvent::Kind;
    Events events;
    parts_->FollowTheWindowsSize();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: events.closed = true; break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_EXPOSED) parts_->showWhole = true;
                break;
            // What the window kept is lost with the renderer's textures, and what it drew last isn't there to show.
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                parts_->damage.Forget();
                parts_->drawn.reset();
                break;
            case SDL_MOUSEMOTION:
                events.input.push_back({Kind::PointerMove, parts_->ToPicture(event.motion.x, event.motion.y)});
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) break;
                events.input.push_back({event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp,
                                        parts_->ToPicture(event.button.x, event.button.y)});
                break;
            case SDL_MOUSEWHEEL:
                events.input.push_back({Kind::Wheel, {event.wheel.preciseX, event.wheel.preciseY}});
                break;
            case SDL_KEYDOWN:
                if (event.key.repeat && event.key.keysym.sym != SDLK_BACKSPACE) break;
                if (event.key.keysym.sym == SDLK_F11) {
                    parts_->ToggleFullscreen();
                } else {
                    events.input.push_back({Kind::Key, {}, KeyName(event.key.keysym.sym)});
                }
                break;
            case SDL_TEXTINPUT: events.input.push_back({Kind::Text, {}, event.text.text}); break;
            default: break;
        }
    }
    return events;
}

float Window::Scale() const { return parts_->software ? 1 : parts_->Viewport().w / kPictureSize.x; }

int Window::AddTexture(int width, int height) {
    if (parts_->software) return parts_->software->AddTexture(width, height);
    parts_->textures.push_back(parts_->MakeTexture(width, height));
    return static_cast<int>(parts_->textures.size()) - 1;
}

void Window::WriteTexture(int texture, int x, int y, const Bitmap& pixels) {
    if (parts_->software) return parts_->software->WriteTexture(texture, x, y, pixels);
    parts_->damage.TextureWritten(texture, {x, y, pixels.width, pixels.height}, parts_->sizes[texture]);
    const SDL_Rect area{x, y, pixels.width, pixels.height};
    SDL_UpdateTexture(parts_->textures[texture].get(), &area, pixels.pixels.data(), pixels.width * 4);
}

void Window::DropTextures() {
    if (parts_->software) parts_->software->DropTextures();
    parts_->textures.clear();
    parts_->sizes.clear();
    parts_->damage.Forget();
    parts_->linear.clear();
}

void Window::DropTexture(int texture) {
    if (parts_->software) return parts_->software->DropTexture(texture);
    parts_->textures[texture].reset();
    parts_->damage.TextureChanged(texture);
}

void Window::Draw(const DrawList& list) {
    // Until the window's size is known, a frame would be laid out for a size that it may not have.
    if (parts_->askedAt) return;
    SDL_Renderer* renderer = parts_->renderer.get();
    const SDL_Rect viewport = parts_->Viewport();
    // Before anything is queued for this frame, which a change of filtering would otherwise reach too.
    if (!parts_->software) parts_->ChooseFiltering(list);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    if (parts_->partialShow) return parts_->DrawChanges(list, viewport);
    SDL_RenderClear(renderer);
    SDL_RenderSetViewport(renderer, &viewport);
    if (parts_->software) {
        parts_->DrawInMemory(list);
    } else {
        parts_->DrawTriangles(list, nullptr);
    }
    SDL_RenderPresent(renderer);
}

}  // namespace vorandel
