// libFuzzer's way into the target that VANTEL_FUZZ_TARGET names.

#include <algorithm>
#include <cstdlib>

#include <google/protobuf/stubs/logging.h>

#include "engine/base/Log.h"
#include "fuzz/FuzzTarget.h"

namespace {

/// Never freed: libFuzzer ends the program with exit(), when the statics that a game needs are already going.
vantel::fuzz::FuzzTarget* target = nullptr;

std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    // Complaints about the input are what is expected.
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    google::protobuf::SetLogHandler(nullptr);
    const char* name = std::getenv("VANTEL_FUZZ_TARGET");
    target = vantel::fuzz::MakeTarget(name != nullptr ? name : "").release();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    target->Run(Text(data, size));
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    const auto mutated = target->Mutate(Text(data, size), seed);
    if (!mutated) return LLVMFuzzerMutate(data, size, maxSize);
    if (mutated->size() > maxSize) return size;
    std::ranges::copy(*mutated, data);
    return mutated->size();
}
