# The programs find their files beside them: bin/../share/vantel/{assets,generated}, in the build folder as after an
# installation. In the build folder, assets is a link, so that an edited template needs no build.
set(VANTEL_SHARE_DIR ${PROJECT_BINARY_DIR}/share/vantel)
set(VANTEL_GENERATED_DIR ${VANTEL_SHARE_DIR}/generated)
file(MAKE_DIRECTORY ${VANTEL_GENERATED_DIR})
file(RELATIVE_PATH assets_from_share ${VANTEL_SHARE_DIR} ${PROJECT_SOURCE_DIR}/assets)
file(CREATE_LINK ${assets_from_share} ${VANTEL_SHARE_DIR}/assets SYMBOLIC)

# Everything that the generators write.
add_custom_target(generated_assets ALL)

# vantel_generate(<generator target> <folder> [DEPENDS <files>] [ARGS <arguments>])
#
# Runs "<generator> <output folder> <arguments>" whenever the generator or one of the files has changed.
function(vantel_generate generator folder)
    cmake_parse_arguments(ARG "" "" "DEPENDS;ARGS" ${ARGN})
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${generator}.stamp)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${VANTEL_GENERATED_DIR}/${folder}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${VANTEL_GENERATED_DIR}/${folder}
        COMMAND ${generator} ${VANTEL_GENERATED_DIR}/${folder} ${ARG_ARGS}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${generator} ${ARG_DEPENDS}
        COMMENT "Generating ${folder}")
    add_custom_target(run_${generator} DEPENDS ${stamp})
    add_dependencies(generated_assets run_${generator})
endfunction()

install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets ${VANTEL_GENERATED_DIR} DESTINATION share/vantel)
