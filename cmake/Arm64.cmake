# Builds for ARM64 with the same Clang, against Debian's ARM64 libraries that scripts/cross-arm64 unpacks into the build
# folder. CTest and test discovery run the programs under user-mode emulation.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(VORLUNE_SYSROOT ${CMAKE_CURRENT_LIST_DIR}/../build/arm64-sysroot/root)
cmake_path(NORMAL_PATH VORLUNE_SYSROOT)
if(NOT EXISTS ${VORLUNE_SYSROOT}/usr/include)
    message(FATAL_ERROR "There are no ARM64 libraries in ${VORLUNE_SYSROOT}: scripts/cross-arm64 unpacks them")
endif()

set(CMAKE_SYSROOT ${VORLUNE_SYSROOT})
set(CMAKE_C_COMPILER clang-19)
set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_C_COMPILER_TARGET aarch64-linux-gnu)
set(CMAKE_CXX_COMPILER_TARGET aarch64-linux-gnu)
foreach(kind EXE SHARED MODULE)
    set(CMAKE_${kind}_LINKER_FLAGS_INIT -fuse-ld=lld)
endforeach()
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static -L ${VORLUNE_SYSROOT})

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${VORLUNE_SYSROOT})
set(ENV{PKG_CONFIG_LIBDIR}
    ${VORLUNE_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${VORLUNE_SYSROOT}/usr/share/pkgconfig)
