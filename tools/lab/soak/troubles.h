// What the world does to the game while it is played: a bad network, clocks that jump, another device, and crashes.
#pragma once

namespace vorandel::lab {

class Session;

class Troubles {
public:
    explicit Troubles(Session& session) : session_(session) {}

    // Between two things that the player does. A crash likes the steps just after coins have moved.
    void Strike(bool coinsHaveMoved);
    // Ends the faults, though requests that they have struck stay so.
    void Relent();
    void Restart();

    int faults() const { return faults_; }
    int restarts() const { return restarts_; }

private:
    void TroubleBackend();
    void MoveClock();

    Session& session_;
    int faults_ = 0;
    int restarts_ = 0;
    double nextFaultAt_ = 0;
    double relentAt_ = 0;
    double steadyUntil_ = 0;  // some launches are left to run long, so that a leak has time to show
};

}  // namespace vorandel::lab
