/*
 * Replaces the global operator new and delete so that each thread counts its own allocations,
 * which AllocationCount() reads back.
 */
#include "bench/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local size_t allocationCount = 0;

}  // namespace

size_t bench::AllocationCount() {
    return allocationCount;
}

void* operator new(size_t size) {
    ++allocationCount;
    if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}
