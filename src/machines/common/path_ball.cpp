/*
 * Builds numbered balls and rolls them along a path of waypoints. A ball is built hidden, gets its
 * look from `setNum` and sets off with `Launch`; `OnUpdate` then moves it until the last waypoint,
 * where `Rest` either starts the settling turn or goes straight to `Settle`. `setNum` also ends a
 * roll, so it has to come before `Launch`. The component is enabled only while it rolls or
 * settles.
 */
#include "machines/common/path_ball.h"

#include <algorithm>
#include <array>

#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "engine/ui/layout.h"

namespace vorandel {
namespace {

// 1 to 10, 11 to 20, and so on.
constexpr std::array kColourOfTens = {Rgb(0xffd21f), Rgb(0x22d3ff), Rgb(0xff3b4e), Rgb(0x3be05a), Rgb(0xff8a1f),
                                      Rgb(0x3f74ff), Rgb(0xff4fc6), Rgb(0xa35bff), Rgb(0x19e3b1), Rgb(0xc9ced9)};
constexpr Color kUnboughtBody = Rgb(0x303030);
constexpr Color kUnboughtFace = Rgb(0x8a8a96);
// Under white digits, the face of a tinted ball takes a deep shade of its body's colour.
constexpr float kFaceUnderWhiteDigits = 0.3f;
// What fits on a ball.
constexpr int kLowestNumber = 1;
constexpr int kHighestNumber = 99;

PathBall& AddBallWithBody(Node& parent, bool big, Vec2 position, const std::string& art, const std::string& bodyArt) {
    Image& body = AddImage(parent, bodyArt, position);
    Node& node = body.node();
    auto& ball = node.Add<PathBall>();
    ball.body = &body;
    ball.face = &AddImage(node, art + (big ? "/ball_big_face" : "/ball_face"));
    // The number fills two thirds of the ball's height.
    const float numberSize = big ? 60.0f : 23.0f * node.size.y / 36.0f;
    ball.txtNumero = &AddText(node, "", {.font = Font::Counter, .size = numberSize, .color = Rgb(0x120a38)});
    // Neither `setNum` nor `Launch` activates the node; the ball's user has to.
    node.SetActive(false);
    return ball;
}

}  // namespace

void PathBall::setNum(int number) {
    number = std::clamp(number, kLowestNumber, kHighestNumber);
    txtNumero->text = std::to_string(number);
    if (bodiesByTens.empty()) {
        // Ten belongs to the first colour and 11 to the second, hence the number less one.
        body->color = kColourOfTens[std::clamp((number - 1) / 10, 0, static_cast<int>(kColourOfTens.size()) - 1)];
    } else {
        // By default the index counts from the first body in the list. When that is "ball_1",
        // number 9 gets it, 10 gets "ball_2", and 99 asks for entry 9 and is held to the last,
        // "ball_9".
        const int index = bodyOf ? bodyOf(number) : number / 10;
        body->sprite =
            bodiesByTens[std::min<std::size_t>(static_cast<std::size_t>(std::max(index, 0)), bodiesByTens.size() - 1)];
        // White shows the picture in its own colours, and clears the grey that `Dim` may have
        // left.
        body->color = kWhite;
    }
    const bool white = whiteDigits && whiteDigits(number);
    // Takes its shade from the body, so the body must be coloured first. A body of (255, 210, 31)
    // gives a face of about (77, 63, 9).
    face->color = white && bodiesByTens.empty() ? Lerp(kBlack, body->color, kFaceUnderWhiteDigits) : kWhite;
    if (whiteDigits) txtNumero->SetColor(white ? kWhite : kBlack);
    if (numberFace && !numberPictures.empty()) {
        // Number 1 is entry 0, and a number past the last picture shows the last: with 60
        // pictures, 75 shows the sixtieth.
        numberFace->sprite = numberPictures[static_cast<std::size_t>(
            std::clamp(number, kLowestNumber, static_cast<int>(numberPictures.size())) - 1)];
        numberFace->color = kWhite;
    }
    Rest();
}

void PathBall::Launch() {
    // The ball starts from wherever its node is; the first waypoint is a target, not a starting
    // place.
    curPath_ = 0;
    rolling_ = !myPath.empty();
    SetEnabled(rolling_);
}

void PathBall::Dim() {
    body->color = kUnboughtBody;
    face->color = kUnboughtFace;
    if (numberFace) numberFace->color = kUnboughtFace;
}

void PathBall::Rest() {
    rolling_ = false;
    settleLeft_ = settleSpin > 0 ? settleSeconds : 0;
    // Stays enabled, since `OnUpdate` does the settling and calls `Settle` at its end.
    if (settleLeft_ > 0) return SetEnabled(true);
    Settle();
}

void PathBall::Settle() {
    settleLeft_ = 0;
    txtNumero->node().rotation = restAngle;
    SetEnabled(false);
}

void PathBall::OnUpdate() {
    if (!rolling_) {
        // Half a step of tolerance, so that the rounding left by repeated subtraction doesn't add
        // one more turn.
        if (settleLeft_ < kStepSeconds / 2) return Settle();
        txtNumero->node().rotation += settleSpin * Time::DeltaTime() / kStepSeconds;
        settleLeft_ -= Time::DeltaTime();
        return;
    }
    // What is left of a step at one waypoint goes toward the next, so that a curve of many doesn't make it stutter.
    for (float step = speed * unit * Time::DeltaTime(); step > 0;) {
        // Read without a check on each pass, so the path mustn't be emptied or shortened during a
        // roll.
        const Vec2 target = myPath[curPath_];
        const float rolled = std::min(step, Distance(node().position, target));
        node().position = MoveTowards(node().position, target, step);
        // The turn follows the distance really rolled: with a step of 5 and a waypoint 2 away, 2
        // count here and the other 3 on the next pass, where the direction may have changed.
        txtNumero->node().rotation += rolled * (curPath_ == 0 || !turnsBack ? spinSpeed : -spinSpeed);
        step -= rolled;
        // The index moves on only on arrival, and returning at the last waypoint keeps it from
        // being used past the end. A waypoint equal to the ball's place costs no distance.
        if (node().position == target && ++curPath_ == myPath.size()) return Rest();
    }
}

PathBall& AddBall(Node& parent, BallSize size, Vec2 position, const std::string& art) {
    const bool big = size == BallSize::Big;
    return AddBallWithBody(parent, big, position, art, art + (big ? "/ball_big" : "/ball"));
}

PathBall& AddBallByTens(Node& parent, BallSize size, Vec2 position, const std::string& art, int firstTen) {
    constexpr int kTens = 9;
    const bool big = size == BallSize::Big;
    const std::string body = art + (big ? "/ball_big_" : "/ball_");
    PathBall& ball = AddBallWithBody(parent, big, position, art, body + std::to_string(firstTen));
    for (int tens = firstTen; tens <= kTens; ++tens) ball.bodiesByTens.emplace_back(body + std::to_string(tens));
    return ball;
}

// Both `bands` and `highest` must be at least 1, as they go into divisions.
PathBall& AddBallByBands(Node& parent, BallSize size, Vec2 position, const std::string& art, int bands, int highest) {
    const bool big = size == BallSize::Big;
    const std::string body = art + (big ? "/ball_big_" : "/ball_");
    PathBall& ball = AddBallWithBody(parent, big, position, art, body + "1");
    for (int band = 1; band <= bands; ++band) ball.bodiesByTens.emplace_back(body + std::to_string(band));
    // Rounded up, so that the bodies suffice for every number, and the last band may be shorter:
    // 60 numbers in 8 bands make 8 each, with 57 to 60 left for the last.
    const int band = (highest + bands - 1) / bands;
    ball.bodyOf = [band](int number) { return (number - 1) / band; };
    return ball;
}

std::vector<Vec2> PathIntoMiddleFedRow(int slot, int slots, float pitch, float y) {
    const auto placeOf = [&](int index) { return Vec2{pitch * (static_cast<float>(index) - (slots - 1) / 2.0f), y}; };
    const Vec2 place = placeOf(slot);
    // With 5 slots at a pitch of 40, the places run from -80 to 80. Slots 0 to 2 are entered from
    // -20, the middle one counting as left; slot 3 goes to 80 and back to 40. For slot 4 both
    // waypoints are the same.
    if (2 * slot < slots) return {{-pitch / 2, y}, place};
    return {placeOf(slots - 1), place};
}

}  // namespace vorandel
