#pragma once

#include <cstdint>

#include <benchmark/benchmark.h>

/// Reports the heap allocations of each iteration as the counter "allocations". Make it just before the timed loop.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state);
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

private:
    benchmark::State& state;
    std::uint64_t before;
};
