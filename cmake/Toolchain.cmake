set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS ON)  # 128-bit integers
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

add_compile_options(
    -Wall -Wextra -Werror
    -Wno-missing-field-initializers  # records are filled with designated initialisers; the rest is zero
    -Wno-restrict                    # GCC 12 raises it falsely inside std::string
    -fexec-charset=CP1252            # sources are UTF-8, text at run time is Windows-1252
    -ffp-contract=off                # the few rules that are stated in double must round alike everywhere
    -fnon-call-exceptions            # the host turns a fault inside a service call into an exception
    -fPIC -fno-semantic-interposition
    -fvisibility-inlines-hidden)
add_link_options(-fuse-ld=mold)

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let several checkouts share one cache; the sloppiness lets it keep precompiled headers.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# At -O2, GCC 12 reports bounds and initialisation faults inside std::string and std::optional that are not there.
# The dev, asan and tsan presets keep these warnings as errors, so the optimised build only drops the false ones.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
    add_compile_options(-Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread -Wno-maybe-uninitialized)
endif()

# An installation keeps the build tree's layout below its prefix (bin, lib, lib/sim, share/zqecf), and every program and
# library finds the others relative to itself, so that the prefix can be moved.
set(CMAKE_INSTALL_RPATH "$ORIGIN/../lib;$ORIGIN")
