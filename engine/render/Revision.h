#pragma once
// A change counter drawn from one process-wide sequence, so a value never repeats across objects:
// two equal revisions mean "the same object in the same state", which lets the renderer skip
// redrawing what did not change.
#include <atomic>
#include <cstdint>

namespace engine {

class Revision {
public:
    Revision() : value_(Next()) {}
    Revision(const Revision&) : value_(Next()) {}
    Revision& operator=(const Revision&) {
        Bump();
        return *this;
    }

    uint64_t value() const { return value_; }
    void Bump() { value_ = Next(); }

private:
    static uint64_t Next() {
        static std::atomic<uint64_t> counter{0};
        return ++counter;
    }
    uint64_t value_;
};

}  // namespace engine
