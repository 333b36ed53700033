# GoogleTest and GoogleMock built with this build's compiler from the sources Debian's
# `googletest` package installs: the libraries on the build machine are for Linux only.
# Gives the same targets as find_package(GTest): GTest::gtest, GTest::gtest_main,
# GTest::gmock and GTest::gmock_main.
set(REDAZO_GOOGLETEST_SOURCE_DIR /usr/src/googletest
    CACHE PATH "GoogleTest's sources, for builds that cannot use the installed libraries")
if(NOT EXISTS ${REDAZO_GOOGLETEST_SOURCE_DIR}/CMakeLists.txt)
  message(FATAL_ERROR "GoogleTest's sources are missing in ${REDAZO_GOOGLETEST_SOURCE_DIR}: "
                      "install the package googletest (scripts/test does).")
endif()

set(BUILD_GMOCK ON)
set(INSTALL_GTEST OFF)
add_subdirectory(${REDAZO_GOOGLETEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
