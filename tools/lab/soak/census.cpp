/*
 * Counts live objects by the name of their top node, routines and heap in use, and holds each
 * figure against its own record, which lasts from one call to the next. A record set too often
 * throws, so the tally's highest figures are updated only when every test has passed.
 */
#include "lab/soak/census.h"

#include <malloc.h>

#include <algorithm>

#include "engine/scene/world.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace vorandel::lab {
namespace {

constexpr int kMostRecords = 10;
// The databases' caches and the lab's copy of the log fill up slowly, to a few of these.
constexpr std::size_t kHeapMarginKib = 1024;

std::size_t HeapKib() {
#ifdef __SANITIZE_ADDRESS__
    // The sanitizer puts its own allocator in place of malloc, so glibc's figures would miss these
    // blocks.
    return __sanitizer_get_current_allocated_bytes() / 1024;
#else
    // Large blocks that malloc maps on their own are counted in hblkhd and not in uordblks.
    const struct mallinfo2 heap = mallinfo2();
    return (heap.uordblks + heap.hblkhd) / 1024;
#endif
}

// Nodes and components, active or not.
std::size_t ObjectsOf(const Node& top) {
    const auto nodes = [](const auto& self, const Node& node) -> std::size_t {
        std::size_t count = 1;
        for (int child = 0; child < node.ChildCount(); ++child) count += self(self, node.Child(child));
        return count;
    };
    return nodes(nodes, top) + top.GetAllInChildren<Component>(true).size();
}

void KeepHighest(std::int64_t& highest, std::size_t count) {
    highest = std::max(highest, static_cast<std::int64_t>(count));
}

}  // namespace

void Census::Take(Tally& tally) {
    World& world = World::Current();
    std::map<std::string, std::size_t> objects;
    std::size_t total = 0;
    for (const Node* scene : world.Root().Children()) {
        // Top nodes of the same name, in whichever scene, share one count.
        for (const Node* top : scene->Children()) objects[top->name] += ObjectsOf(*top);
    }
    for (const auto& [name, count] : objects) {
        Note("objects of " + name, count);
        total += count;
    }
    Note("routines", world.RoutineCount());
    const std::size_t heap = HeapKib();
    Note("kibibytes of memory", heap, kHeapMarginKib);

    ++tally["censuses"];
    KeepHighest(tally["most objects"], total);
    KeepHighest(tally["most routines"], world.RoutineCount());
    KeepHighest(tally["most heap KiB"], heap);
}

void Census::Note(const std::string& what, std::size_t count, std::size_t margin) {
    Record& record = records_[what];
    // With a record of 5000 and a margin of 1024, 6023 passes and 6024 sets a new one. The first
    // count that reaches the margin uses up one of the allowed records too.
    if (count < record.count + margin) return;
    record.count = count;
    Require(++record.timesSet <= kMostRecords, "the {} keep growing from visit to visit, now to {}", what, count);
}

}  // namespace vorandel::lab
