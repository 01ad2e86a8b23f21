/*
 * Each update advances the current state's clock and poses by its share of the length; enabling,
 * parameters and a finished state's `next` all switch states through `Play`.
 */
#include "engine/motion/animator.h"

#include <stdexcept>

namespace vorandel {

Animator& Animator::AddState(std::string name, State state) {
    if (states_.empty()) first_ = name;
    states_[std::move(name)] = std::move(state);
    return *this;
}

Animator& Animator::When(std::string parameter, int value, std::string state) {
    transitions_[{std::move(parameter), value}] = std::move(state);
    return *this;
}

void Animator::Play(std::string_view name) {
    const auto found = states_.find(name);
    if (found == states_.end()) throw std::invalid_argument(node().name + " has no state " + std::string(name));
    // Map elements don't move, so this pointer stays good when `AddState` adds more.
    current_ = &*found;
    elapsed_ = 0;
    finished_ = false;
    if (found->second.pose) found->second.pose(0);
}

void Animator::Rebind() {
    if (!states_.empty()) Play(first_);
}

void Animator::SetInteger(const std::string& parameter, int value) {
    parameters_[parameter] = value;
    const auto transition = transitions_.find({parameter, value});
    // A finished state holding its last pose is still current, so setting its value again doesn't
    // restart it.
    if (transition != transitions_.end() && transition->second != CurrentState()) Play(transition->second);
}

int Animator::GetInteger(const std::string& parameter) const {
    const auto found = parameters_.find(parameter);
    return found == parameters_.end() ? 0 : found->second;
}

void Animator::OnEnable() {
    if (!current_) Rebind();
}

void Animator::OnUpdate() {
    if (!current_ || finished_) return;
    const State& state = current_->second;
    elapsed_ += Time::DeltaTime() * speed;
    // `fmod` by zero gives NaN, so a looping state without length is treated as not looping.
    const bool loops = state.loop && state.length > 0;
    // With length 2, 2.5 seconds wraps to 0.5, a progress of 0.25.
    if (loops) elapsed_ = std::fmod(elapsed_, state.length);
    finished_ = !loops && elapsed_ >= state.length;
    if (state.pose) state.pose(finished_ ? 1 : elapsed_ / state.length);
    // Time past the end is dropped: `next` starts from 0.
    if (finished_ && !state.next.empty()) Play(state.next);
}

}  // namespace vorandel
