# What every target shares.
add_library(vantel_common INTERFACE)
target_include_directories(vantel_common INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
target_link_libraries(vantel_common INTERFACE Boost::headers fmt::fmt glm::glm nlohmann_json::nlohmann_json Threads::Threads)

# vantel_target(<target> [HOT] [PCH <header> | REUSE_PCH <target>])
#
# HOT marks code whose inner loops run every frame or at load time: it is optimised in debug builds too. The rest is
# event-driven glue, where a higher level would cost minutes of build time and gain nothing that can be measured.
function(vantel_target target)
    cmake_parse_arguments(ARG "HOT" "PCH;REUSE_PCH" "" ${ARGN})
    target_link_libraries(${target} PUBLIC vantel_common)
    if(ARG_HOT)
        target_compile_options(${target} PRIVATE $<IF:$<CONFIG:Release>,-O2,-O1>)
    else()
        target_compile_options(${target} PRIVATE $<IF:$<CONFIG:Release>,-O1,-O0>)
    endif()
    get_target_property(type ${target} TYPE)
    if(VANTEL_SANITIZE AND type STREQUAL EXECUTABLE)
        target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/SanitizerSupport.cpp)
    endif()
    if(ARG_REUSE_PCH)
        get_target_property(ARG_PCH ${ARG_REUSE_PCH} VANTEL_PCH_HEADER)
    endif()
    if(ARG_PCH)
        set_target_properties(${target} PROPERTIES VANTEL_PCH_HEADER ${ARG_PCH})
    endif()
    if(ARG_PCH AND NOT VANTEL_PCH)
        # The same header, read anew by each file: ccache can then share objects between checkouts.
        target_compile_options(${target} PRIVATE "SHELL:-include ${PROJECT_SOURCE_DIR}/cmake/pch/${ARG_PCH}")
    elseif(ARG_REUSE_PCH)
        target_precompile_headers(${target} REUSE_FROM ${ARG_REUSE_PCH})
    elseif(ARG_PCH)
        target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch/${ARG_PCH})
    endif()
endfunction()

# Collects the sources below a folder. Files named main.cpp belong to programs, not to libraries.
function(vantel_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()
