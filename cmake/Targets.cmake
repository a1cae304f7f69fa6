# Precompiled, which halves the build.
set(COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <numbers> <optional>
    <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>
    [["engine/assets/Asset.h"]] [["engine/scene/ComponentType.h"]] [["engine/scene/Scene.h"]])

function(glob_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# One top folder of src/, or another FOLDER, followed by the layers it stands on. Components register themselves and
# nothing names them, so a layer is linked as its object files: from an archive the linker would leave them out.
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "FOLDER" "")
    if(NOT ARG_FOLDER)
        set(ARG_FOLDER src/${name})
    endif()
    glob_sources(sources ${ARG_FOLDER})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} OBJECT ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_UNPARSED_ARGUMENTS})
    target_sources(${name} INTERFACE $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:$<TARGET_OBJECTS:${name}>>)
    target_precompile_headers(${name} PRIVATE ${COMMON_HEADERS})
endfunction()

function(add_program name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "FOLDER" "SOURCES;LINK")
    if(ARG_FOLDER)
        glob_sources(ARG_SOURCES ${ARG_FOLDER})
    endif()
    if(NOT ARG_SOURCES)
        return()
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LINK})
    if(ARG_FOLDER)
        target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/${ARG_FOLDER})
        target_precompile_headers(${name} PRIVATE ${COMMON_HEADERS})
    endif()
endfunction()
