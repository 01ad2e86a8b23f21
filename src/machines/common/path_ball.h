// A numbered ball that rolls along a path into its resting place. Its colour tells the tens of its number: a white body
// is tinted, or a machine gives a picture for each ten.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/draw/sprite.h"
#include "engine/scene/component.h"

namespace vorandel {

class Image;
class Text;

class PathBall : public Component {
public:
    Image* body = nullptr;  // a white picture, to tint
    Image* face = nullptr;
    Text* txtNumero = nullptr;  // the only part that turns, so that the light stays where it is

    std::vector<Vec2> myPath;  // in the parent's space
    float speed = 3;           // units a second
    float unit = kUnit;        // the pixels in one of them
    float spinSpeed = 0;       // degrees for each pixel that it rolls: anticlockwise to the first waypoint, then back
    bool turnsBack = true;     // false keeps it turning one way all along
    float restAngle = 0;
    // Above 0, each time the ball comes to rest its number goes on turning this many degrees a step for
    // `settleSeconds`, before it rests at `restAngle`: a ball that drops into its place rather than rolls there.
    float settleSpin = 0;
    double settleSeconds = 0;
    // For 0 to 9, 10 to 19 and so on, the last for all the rest. Empty, the body is tinted.
    std::vector<Sprite> bodiesByTens;
    // Where set, the numbers for which it holds have white digits and the others black, whatever the body; a tinted
    // ball's face then turns dark under them.
    std::function<bool(int number)> whiteDigits;
    // Where a machine has them: a whole numbered face for 1, 2 and so on, shown on `numberFace`, which turns with the
    // number in its place.
    std::vector<Sprite> numberPictures;
    Image* numberFace = nullptr;
    // Where the bodies stand for other bands of numbers than 0 to 9, 10 to 19 and so on: the body of a number.
    std::function<int(int number)> bodyOf;

    // Leaves the ball at rest where it is. A number that doesn't fit in two digits, or is below 1, shows as the nearest
    // that does.
    void setNum(int number);
    // Sets off along the path. A ball without one stays at rest.
    void Launch();
    // Greys it out, as a ball that wasn't bought, until it gets its next number.
    void Dim();
    bool terminou() const { return !rolling_; }

private:
    void OnUpdate() override;
    void Rest();
    void Settle();

    std::size_t curPath_ = 0;
    bool rolling_ = false;
    double settleLeft_ = 0;
};

enum class BallSize { Small, Big };  // a machine's small one, and 100 pixels

// A hidden ball, in the look of that folder of art: "ball" and "ball_face", "ball_big" and "ball_big_face".
PathBall& AddBall(Node& parent, BallSize size, Vec2 position = {}, const std::string& art = "machines");
// The same with a body for each ten: "ball_1" to "ball_9", or "ball_big_1" to "ball_big_9". From `firstTen` 0, a
// machine's numbers up to 99 have ten bodies, "ball_0" for 1 to 9 up to "ball_9" for 90 to 99.
PathBall& AddBallByTens(Node& parent, BallSize size, Vec2 position, const std::string& art, int firstTen = 1);
// The same with `bands` bodies, "ball_1" or "ball_big_1" onwards, each for as many of the numbers 1 to `highest`.
PathBall& AddBallByBands(Node& parent, BallSize size, Vec2 position, const std::string& art, int bands, int highest);

// The way into `slot` of a row of `slots` balls at `pitch`, centred on x = 0 at height `y`, for balls dropped above its
// middle. The row fills from left to right in the order that the balls come, and no ball rolls through another: the
// left half fills from its far end, and a ball of the right half comes down at the far right end, which is still
// empty, and rolls back to its place.
std::vector<Vec2> PathIntoMiddleFedRow(int slot, int slots, float pitch, float y);

}  // namespace vorandel
