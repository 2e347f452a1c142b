# Builds for arm64 with Debian's cross compiler, against the libraries that scripts/arm64-libraries unpacked into
# FABS_ARM64_LIBRARIES, and runs what it builds under qemu-user: `make test-arm64`.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)

set(FABS_ARM64_LIBRARIES "" CACHE PATH "Where scripts/arm64-libraries unpacked the arm64 libraries")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES FABS_ARM64_LIBRARIES)
if(NOT FABS_ARM64_LIBRARIES)
  message(FATAL_ERROR "Set FABS_ARM64_LIBRARIES to the folder that scripts/arm64-libraries unpacked")
endif()
set(root ${FABS_ARM64_LIBRARIES}/root)
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu ${root})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# What the unpacked libraries need in turn is found beside them, when linking and when running. Debian's packages
# still put some under /lib.
set(libraries ${root}/usr/lib/aarch64-linux-gnu:${root}/lib/aarch64-linux-gnu:${root}/usr/lib/aarch64-linux-gnu/pulseaudio)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-Wl,-rpath-link,${libraries}")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-Wl,-rpath-link,${libraries}")
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/aarch64-linux-gnu -E LD_LIBRARY_PATH=${libraries})
# Where the headers that differ by architecture lie, as the machine's compiler finds its own.
set(CMAKE_CXX_STANDARD_INCLUDE_DIRECTORIES ${root}/usr/include/aarch64-linux-gnu)
