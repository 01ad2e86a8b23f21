// Named animation states, played by name or chosen by integer parameters. A state is a function that poses the node
// for a moment of its length. The first state added is where the animator starts, each time it is enabled.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace vorandel {

class Animator final : public Component {
public:
    struct State {
        float length = 0;  // seconds
        bool loop = false;
        std::string next;  // entered at the end of a state that doesn't loop; without one, the last pose holds
        std::function<void(float progress)> pose;  // from 0 to 1
    };

    float speed = 1;

    Animator& AddState(std::string name, State state);
    // Setting the parameter to that value enters the state, unless it is playing already.
    Animator& When(std::string parameter, int value, std::string state);

    // Starts the state over and takes its first pose at once. Throws for a name that wasn't added.
    void Play(std::string_view name);
    // Back to the first state.
    void Rebind();
    void SetInteger(const std::string& parameter, int value);
    int GetInteger(const std::string& parameter) const;

    // Empty until it is first enabled or played.
    std::string_view CurrentState() const { return current_ ? current_->first : std::string_view(); }
    // False once a state that doesn't loop has reached its end.
    bool IsPlaying(std::string_view name) const { return CurrentState() == name && !finished_; }

private:
    void OnEnable() override;
    void OnDisable() override { current_ = nullptr; }
    void OnUpdate() override;

    std::map<std::string, State, std::less<>> states_;
    std::string first_;
    std::map<std::pair<std::string, int>, std::string> transitions_;
    std::map<std::string, int> parameters_;
    const std::pair<const std::string, State>* current_ = nullptr;
    float elapsed_ = 0;
    bool finished_ = false;
};

}  // namespace vorandel
