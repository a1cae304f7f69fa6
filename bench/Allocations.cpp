/*
 * Counts each thread's heap allocations by replacing the global operator new, so a benchmark sees
 * only those its own thread makes.
 */
#include "Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::uint64_t allocations = 0;

}  // namespace

void* operator new(std::size_t size) {
    ++allocations;
    // malloc(0) may return null, which would pass for a failure here, so an empty request takes
    // one byte.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

AllocationCounter::AllocationCounter(benchmark::State& state) : state(state), before(allocations) {}

AllocationCounter::~AllocationCounter() {
    const auto count = static_cast<double>(allocations - before);
    state.counters["allocations"] = benchmark::Counter(count, benchmark::Counter::kAvgIterations);
}
