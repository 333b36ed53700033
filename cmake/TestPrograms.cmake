# redazo_test_program(<name> SOURCES <shared sources> [POSIX_SOURCES ...] [WIN32_SOURCES ...]
#                     LIBRARIES <libraries> [QT] [FS9_TESTS <gtest filter>]
#                     [RESOURCE_LOCK <lock>])
#
# The test program test-<name>: the shared sources, and those of this system. Its tests are
# found by GoogleTest's discovery and carry the label <name>. QT: a program that uses Qt
# (Widgets and Test); widget tests also link the tests' Qt application, test-support-qt.
#
# FS9_TESTS: the filter of its tests that start a program named fs9.exe, or need none to
# run; they hold the lock fs9_process, for on Windows any such process, whoever started
# it, is the running simulator. RESOURCE_LOCK: a lock every test of the program holds (a
# program has one or the other).
#
# The tests' own code is compiled without optimization: it is tables, fixtures and assertions, whose
# optimization costs much of the build's time and gains the tests nothing; what they
# test keeps the build's optimization. Their most used headers are precompiled: once for
# all programs without Qt (test-headers), once per Qt program of more than two sources (Qt's
# macros for the tests name the program's folder, so no two Qt programs can share them).
set(REDAZO_TEST_HEADERS <gtest/gtest.h> <algorithm> <filesystem> <functional> <map> <memory>
                        <optional> <string> <string_view> <vector>)
set(REDAZO_TEST_QT_HEADERS <QApplication> <QImage> <QTest> <QWidget>)

function(redazo_test_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "QT" "FS9_TESTS;RESOURCE_LOCK"
                        "SOURCES;POSIX_SOURCES;WIN32_SOURCES;LIBRARIES")
  if(PLATFORM_SYSTEM STREQUAL win32)
    set(system_sources ${arg_WIN32_SOURCES})
  else()
    set(system_sources ${arg_POSIX_SOURCES})
  endif()
  add_executable(test-${name} ${arg_SOURCES} ${system_sources})
  target_link_libraries(test-${name} PRIVATE ${arg_LIBRARIES} test-support GTest::gtest
                        GTest::gtest_main)
  redazo_test_code(test-${name})
  list(LENGTH arg_SOURCES shared)
  if(arg_QT)
    target_link_libraries(test-${name} PRIVATE Qt6::Widgets Qt6::Test)
    # Qt's headers compiled once pay off over several sources only.
    if(shared GREATER 2)
      target_precompile_headers(test-${name} PRIVATE ${REDAZO_TEST_HEADERS}
                                ${REDAZO_TEST_QT_HEADERS})
    endif()
  else()
    target_precompile_headers(test-${name} REUSE_FROM test-headers)
  endif()

  if(arg_FS9_TESTS AND arg_RESOURCE_LOCK)
    message(FATAL_ERROR "test-${name}: FS9_TESTS and RESOURCE_LOCK, but a test holds one lock")
  endif()
  set(properties LABELS ${name} ${REDAZO_TEST_FIXTURES})
  if(arg_RESOURCE_LOCK)
    list(APPEND properties RESOURCE_LOCK ${arg_RESOURCE_LOCK})
  endif()
  if(arg_FS9_TESTS)
    gtest_discover_tests(test-${name} DISCOVERY_TIMEOUT 60 TEST_FILTER "-${arg_FS9_TESTS}"
                         PROPERTIES ${properties})
    list(APPEND properties RESOURCE_LOCK fs9_process)
    gtest_discover_tests(test-${name} DISCOVERY_TIMEOUT 60 TEST_FILTER "${arg_FS9_TESTS}"
                         PROPERTIES ${properties})
  else()
    gtest_discover_tests(test-${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
  endif()
endfunction()

# A target of the tests' own code: our warnings, no optimization, and of the debugging
# information only the lines, which is what a failure's backtrace needs.
function(redazo_test_code target)
  redazo_warnings(${target})
  target_compile_options(${target} PRIVATE -O0 $<$<CONFIG:RelWithDebInfo>:-g1>)
endfunction()

# The program whose precompiled headers the test programs without Qt reuse. It is a
# program compiled as they are, so that the headers fit them; it does nothing.
function(redazo_test_headers target)
  add_executable(${target} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/TestHeaders.cpp)
  target_link_libraries(${target} PRIVATE test-support GTest::gtest)
  target_precompile_headers(${target} PRIVATE ${REDAZO_TEST_HEADERS})
  redazo_test_code(${target})
endfunction()
