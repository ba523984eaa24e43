# Cross-compiling for 64-bit Windows on Debian with mingw-w64: the -posix compilers, whose C++
# library has std::thread. scripts/build-windows builds Qt and the program with this file.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# The compiler's own libraries (libgcc, libstdc++, winpthread) linked in, so that a program needs
# no DLL beside it; Qt's -static-runtime does not reach the programs built with that Qt.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
