if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "g++ 12 destroys the temporaries of a co_await twice. Use a preset: they build with clang-16.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Each target chooses its own optimisation level: see vantel_target().
set(CMAKE_CXX_FLAGS_RELEASE "-DNDEBUG")
set(CMAKE_CXX_FLAGS_DEBUG "-gline-tables-only")

add_compile_options(-Wall -Wextra -Wshadow-uncaptured-local -Wnon-virtual-dtor -Werror -Wno-missing-field-initializers)
# The same arithmetic on every processor, so that a seed gives the same run everywhere.
add_compile_options(-ffp-contract=off)
# An index out of range stops the program instead of corrupting it.
add_compile_definitions(_GLIBCXX_ASSERTIONS)
# Vectors start at zero; rotations and matrices start as the identity.
add_compile_definitions(GLM_FORCE_CTOR_INIT)

if(VANTEL_SANITIZE)
    add_compile_options(-fsanitize=${VANTEL_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${VANTEL_SANITIZE})
endif()
# The counters that guide libFuzzer cost little beside ASan, and spare the fuzzers a build of their own.
if(VANTEL_SANITIZE MATCHES address)
    add_compile_options(-fsanitize-coverage=inline-8bit-counters,pc-table)
endif()

find_program(VANTEL_MOLD mold)
if(VANTEL_MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_program(VANTEL_CCACHE ccache)
if(VANTEL_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${VANTEL_CCACHE})
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

# Thin archives only point at their objects, which keeps relinking quick.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <OBJECTS>")
