include(GoogleTest)

# Standard headers only: a project header here would rebuild a whole library at each edit.
set(ZQ_STANDARD_HEADERS
    <algorithm> <array> <chrono> <cstdint> <cstring> <functional> <map> <memory> <optional> <set> <span>
    <stdexcept> <string> <string_view> <tuple> <unordered_map> <utility> <vector>)
set(ZQ_QT_HEADERS
    <QApplication> <QCheckBox> <QComboBox> <QDialog> <QKeyEvent> <QLabel> <QLineEdit> <QPointer> <QPushButton>
    <QTableView>)

# One of the system's shared libraries. Folders fill it with zq_add_sources.
function(zq_add_library name)
    add_library(${name} SHARED)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_precompile_headers(${name} PRIVATE ${ZQ_STANDARD_HEADERS})
    target_link_options(${name} PRIVATE LINKER:--no-undefined)
endfunction()

# Adds every source file of the current folder and of its subfolders to a target.
function(zq_add_sources target)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    target_sources(${target} PRIVATE ${sources})
endfunction()

# A test program made of the current folder and its subfolders: zq_add_tests(name library...). Each of its tests may
# take 300 seconds, or ZQ_TEST_TIMEOUT where the folder sets it.
function(zq_add_tests name)
    if(NOT DEFINED ZQ_TEST_TIMEOUT)
        set(ZQ_TEST_TIMEOUT 300)
    endif()
    add_executable(${name})
    zq_add_sources(${name})
    target_link_libraries(${name} PRIVATE test_main test_support ${ARGN})
    if(screen_support IN_LIST ARGN)
        target_precompile_headers(${name} REUSE_FROM screen_support)
    else()
        target_precompile_headers(${name} REUSE_FROM test_main)
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES TIMEOUT ${ZQ_TEST_TIMEOUT} LABELS ${name})
endfunction()

# A benchmark program made of the current folder and its subfolders: zq_add_benchmarks(name library...).
function(zq_add_benchmarks name)
    add_executable(${name})
    zq_add_sources(${name})
    target_link_libraries(${name} PRIVATE bench_main ${ARGN})
    target_precompile_headers(${name} REUSE_FROM bench_main)
    add_dependencies(benchmarks ${name})
    set_property(TARGET benchmarks APPEND PROPERTY PROGRAMS $<TARGET_FILE:${name}>)
endfunction()

# Adds every folder below the current one that has a CMakeLists.txt.
function(zq_add_subfolders)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} */CMakeLists.txt)
    list(FILTER lists INCLUDE REGEX /)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()
