# The generator stands apart from the engine, so that it runs while the game is still compiling. A cross build runs the
# one that the release build made for this machine.
if(CMAKE_CROSSCOMPILING)
    find_program(HOST_SOUNDGEN soundgen PATHS ${PROJECT_SOURCE_DIR}/build/release NO_DEFAULT_PATH REQUIRED)
    add_executable(soundgen IMPORTED)
    set_target_properties(soundgen PROPERTIES IMPORTED_LOCATION ${HOST_SOUNDGEN})
else()
    glob_sources(soundgen_sources tools/soundgen)
    add_executable(soundgen ${soundgen_sources})
    target_link_libraries(soundgen PRIVATE fmt::fmt yaml-cpp pugixml::pugixml PkgConfig::SNDFILE)
    target_compile_options(soundgen PRIVATE -O2)
endif()

# A change to the generator makes every sound anew.
file(GLOB soundgen_files ${PROJECT_SOURCE_DIR}/tools/soundgen/*)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${soundgen_files})
foreach(source ${soundgen_files})
    file(SHA1 ${source} source_hash)
    string(SHA1 soundgen_version "${soundgen_version}${source_hash}")
endforeach()
set_source_files_properties(tools/soundgen/main.cpp PROPERTIES
    COMPILE_DEFINITIONS "SOUNDGEN_VERSION=\"${soundgen_version}\"")

# It runs with every build, and knows by itself what has changed.
add_custom_target(sounds ALL COMMAND soundgen ${PROJECT_SOURCE_DIR}/content ${VORLUNE_GENERATED_DIR}
    COMMENT "Generating texts, sounds and voices" VERBATIM)
foreach(program vorlune playtest viewer game_tests benchmarks)
    if(TARGET ${program})
        add_dependencies(${program} sounds)
    endif()
endforeach()
