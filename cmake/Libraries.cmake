find_package(PkgConfig REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(yaml-cpp REQUIRED)
find_package(pugixml REQUIRED)
find_package(SDL2 REQUIRED)
find_package(ICU REQUIRED COMPONENTS uc i18n)
find_package(CLI11 REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(MEDIA REQUIRED IMPORTED_TARGET SDL2_ttf SDL2_image glesv2 openal sndfile libzip)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)

# What the engine wraps. Their headers appear in none of its public ones.
add_library(engine_libraries INTERFACE)
target_include_directories(engine_libraries SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(engine_libraries INTERFACE
    spdlog::spdlog yaml-cpp SDL2::SDL2 ICU::uc ICU::i18n PkgConfig::MEDIA PkgConfig::BULLET
    ${RECAST_LIBRARY} ${DETOUR_LIBRARY})
