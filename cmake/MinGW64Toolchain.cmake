# Cross-compiles for 64-bit Windows (7 SP1 and later) with Debian's MinGW-w64 compilers,
# posix thread model (GoogleTest needs std::mutex). Programs are linked statically, so a
# .exe runs with no DLL beside it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(REDAZO_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${REDAZO_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${REDAZO_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${REDAZO_MINGW_TRIPLET}-windres)

# Libraries and headers come from the MinGW-w64 tree only; programs (wine, the shell)
# from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${REDAZO_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# No call newer than Windows 7; the plain Win32 names mean their UTF-16 forms.
# WIN32_LEAN_AND_MEAN and NOMINMAX are the project's own (CMakeLists.txt).
set(CMAKE_C_FLAGS_INIT "-D_WIN32_WINNT=0x0601 -DWINVER=0x0601 -DUNICODE -D_UNICODE")
set(CMAKE_CXX_FLAGS_INIT "-D_WIN32_WINNT=0x0601 -DWINVER=0x0601 -DUNICODE -D_UNICODE")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
