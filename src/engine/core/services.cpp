/*
 * Stacks each thread's living service sets so that the last answers Current, numbers service types
 * across the whole process, and tears a set down newest object first.
 */
#include "engine/core/services.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <stdexcept>

namespace vorandel {
namespace {

// The living sets of this thread, the current one last. It owns nothing.
thread_local std::vector<Services*> living;

}  // namespace

std::string SimpleTypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // The search ends at the first '<', so scopes inside template arguments don't count:
    // a::B<c::D> gives B<c::D>.
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

Services::Services() { living.push_back(this); }

Services::~Services() {
    // Destructors that ask for the current set must find this one, even when another was made
    // later.
    MakeCurrent();
    while (!owned_.empty()) {
        Owned last = std::move(owned_.back());
        owned_.pop_back();
        // The slot is cleared only afterwards, so a destructor can still find its own object.
        last.object.reset();
        slots_[last.index] = nullptr;
    }
    std::erase(living, this);
}

Services& Services::Current() {
    if (living.empty()) throw std::logic_error("no application is running on this thread");
    return *living.back();
}

void Services::MakeCurrent() {
    std::erase(living, this);
    living.push_back(this);
}

void Services::ThrowMissing(const std::type_info& type) {
    throw std::logic_error("the application has no " + SimpleTypeName(type));
}

std::size_t Services::NextIndex() {
    static std::atomic<std::size_t> next = 0;
    return next++;
}

}  // namespace vorandel
