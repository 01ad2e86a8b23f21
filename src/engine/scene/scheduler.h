// Resumes waiting routines. Those due in one step resume in the order in which they began to wait.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/routine.h"

namespace vorandel {

// One started routine with the children that it is waiting on.
struct Task {
    enum class Kind { Routine, Call, RepeatingCall };

    struct Level {
        Routine routine;
        std::int64_t startStep;
    };

    void Stop();

    Kind kind = Kind::Routine;
    std::string name;
    std::vector<Level> stack;  // the innermost child last
    Wait wait{Wait::Kind::NextFrame};
    std::int64_t waitStep = 0;
    bool executing = false;
    bool ended = false;
};

class Scheduler {
public:
    // Runs the routine's first step before it returns.
    void Start(const std::shared_ptr<Task>& task, Routine routine);

    void ResumeDue();
    void ResumeEndOfFrame();

    std::size_t WaitingCount() const;

private:
    template <class Predicate>
    void ResumeWhere(Predicate isDue);
    void Resume(const std::shared_ptr<Task>& task);

    std::vector<std::shared_ptr<Task>> waiting_;
};

}  // namespace vorandel
