/*
 * Builds the scene of a bonus game under one root that starts out inactive. The building methods
 * hang their nodes from that root, and those that make a time bar, an amount or a sound source
 * return it for the game to drive. Pictures asked for through Picture also go to a preloader,
 * which sits on a node beside the root, so hiding the root leaves it alone.
 */
#include "machines/tessaron_corimba_ondessa/ondessa/bonus/bonus_stage_ondessa.h"

#include "engine/draw/canvas.h"
#include "engine/ui/back_target.h"
#include "foundation/flipbook.h"
#include "foundation/sound_manager.h"
#include "machines/tessaron_corimba_ondessa/ondessa/bonus/time_bar.h"

namespace vorandel {
namespace {

constexpr Color kInk = Rgb(0x03122a);
constexpr Color kFoam = Rgb(0xbff4ee);

TextStyle Caption(float size) {
    TextStyle style = kit::Strong(size, kInk);
    style.color = kFoam;
    return style;
}

}  // namespace

BonusStageOndessa::BonusStageOndessa(Node& parent, std::string name, const std::string& backdrop)
    : root_(parent.AddChild(name)), preloader_(parent.AddChild(name + "Pictures").Add<FramePreloader>()) {
    root_.Add<Canvas>(kCanvasOrder, /*blocks=*/true);
    root_.Add<BackTarget>().letsThrough = true;  // the machine's own, to leave it
    root_.SetActive(false);
    AddImage(root_, Picture(backdrop));
}

Sprite BonusStageOndessa::Picture(const std::string& name) {
    const Sprite picture = Path(name);
    preloader_.Add({picture});
    return picture;
}

void BonusStageOndessa::Title(const std::string& key, const std::string& hint, float x) {
    kit::Label(root_, key, kit::Script(46), {x, 246}, {460, 62});
    kit::Label(root_, hint, Caption(22), {x, 200}, {560, 30});
}

// The count reads 30 from the start, but the bar's own value stays 0 until the first Set.
TimeBar& BonusStageOndessa::Timer(Vec2 at) {
    Node& frame = AddImage(root_, Picture("timer_frame"), at).node();
    frame.name = "sldTimer";
    auto& bar = frame.Add<TimeBar>();
    bar.fill = &AddImage(frame, Picture("timer_fill"), {-27, 0});
    bar.count = &AddText(frame, "30", kit::Counter(30), {152, 0}, {40, 32});
    return bar;
}

// The plate's proportions all follow from `size`: at 40 the plate is 76 high, the caption is set
// at 16.8 and sits 24.8 above the centre, and the amount sits 5.6 below it.
Text& BonusStageOndessa::Plate(const std::string& caption, Vec2 at, float width, float size) {
    Node& plate = AddImage(root_, Picture("plate"), at, {width, size * 1.9f}).node();
    kit::Label(plate, caption, Caption(size * 0.42f), {0, size * 0.62f}, {width - 30, size * 0.5f});
    return AddText(plate, "0", kit::Counter(size), {0, -size * 0.14f}, {width - 36, size});
}

AudioSource& BonusStageOndessa::Effects() { return root_.Add<AudioSource>(); }

AudioSource& BonusStageOndessa::Music(const std::string& name) {
    auto& music = root_.Add<AudioSource>(Clip(name), /*loops=*/true);
    SoundManager::RegisterMusic(music);
    return music;
}

}  // namespace vorandel
