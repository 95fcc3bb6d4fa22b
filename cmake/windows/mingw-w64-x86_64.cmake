# Cross-builds for 64-bit Windows with Debian's MinGW-w64 (the compilers with
# POSIX threads, which std::thread and std::mutex need), and runs the built
# programs under Wine so that ctest and gtest_discover_tests work unchanged.
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/windows/mingw-w64-x86_64.cmake ...
# The Qt built by scripts/build-windows is found through CMAKE_PREFIX_PATH;
# its host tools (moc, rcc, uic) come from the native Qt in QT_HOST_PATH.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(MINGW_TRIPLETE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${MINGW_TRIPLETE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_TRIPLETE}-g++-posix)
set(CMAKE_RC_COMPILER ${MINGW_TRIPLETE}-windres)

# Libraries and headers come from the MinGW sysroot and the prefixes given in
# CMAKE_PREFIX_PATH, never from the build machine; programs from the machine.
set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLETE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# CMAKE_PREFIX_PATH entries are searched as they are, not under the sysroot.
list(APPEND CMAKE_FIND_ROOT_PATH ${CMAKE_PREFIX_PATH})

if(NOT DEFINED QT_HOST_PATH)
    set(QT_HOST_PATH /usr CACHE PATH "Prefix of the native Qt whose moc, rcc and uic run during the build")
endif()

# Built programs run under Wine, finding the DLLs of every prefix given.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-ejecutar)
foreach(prefijo IN LISTS CMAKE_PREFIX_PATH)
    if(IS_DIRECTORY ${prefijo}/bin)
        list(APPEND CMAKE_CROSSCOMPILING_EMULATOR --dlls ${prefijo}/bin)
    endif()
endforeach()

# On Windows, every test program is one ctest entry: each Wine start costs
# about half a second, too much to pay once per test case.
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/modulos)
