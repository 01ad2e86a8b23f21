// The wheel game ("roleta"). There is nothing to choose: the wheel spins, slows down and stops on a sector drawn
// beforehand, and the gain is counted up before the exit button shows.
#pragma once

#include "slot/bonus/bonus_game.h"

namespace vorandel {

class RoletaManager final : public BonusGame {
public:
    static constexpr float kSectorDegrees = 15;

    Node* roleta = nullptr;
    Node* indicator = nullptr;  // the pointer
    Node* winningLight = nullptr;
    Text* txtMultiplier = nullptr;
    Button* exitButton = nullptr;
    AudioSource* roletaSpinSound = nullptr;  // the pointer's tick
    AudioSource* roletaSpinStopSound = nullptr;
    AudioSource* roletaStopSound = nullptr;  // a second after the stop

    // The bounds of the free spin, in seconds.
    float initialWaitTimeStart = 2;
    float initialWaitTimeEnd = 4;
    // Degrees: the wheel's angle when sector 0 is under the pointer, and then its speeds and its braking.
    float angleOffset = 10;
    float roletaSpeedMin = 50;
    float roletaSpeedMax = 400;
    float roletaStopSpeed = 300;

    // What a sector shows: how many times the pending win there is once its gain is added.
    static std::string LabelOfSector(int sector);

    void OnClickExit();

private:
    Identity identity() const override { return {"RoletaBonus", &BonusController::ExitRoleta, true}; }

    void OnStart() override;

    Routine Playing();
    Routine Spinning(float target);
    void rodaRoleta(float speed);
    void OnRoletaStop(int sector);
    Routine Pagando(int premio, int rBonus);
};

// The scene "RoletaBonus".
void BuildRoletaBonusScene(Node& root);

}  // namespace vorandel
