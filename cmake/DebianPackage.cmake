# The Debian package of the Linux programs, redazo_<version>_<architecture>.deb in the
# build folder, made by packaging/debian/make-deb from the programs as built whenever they
# or what the package holds change (part of the default build: target `deb`). Its version
# is the project's (a native package: Redazo is made for Debian here); packaging/debian/changelog
# must name it.
find_program(REDAZO_DPKG_DEB dpkg-deb)
find_program(REDAZO_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(NOT REDAZO_DPKG_DEB OR NOT REDAZO_DPKG_SHLIBDEPS)
  message(STATUS "dpkg-deb or dpkg-shlibdeps not found (package dpkg-dev): no Debian package")
  return()
endif()
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE REDAZO_DEB_ARCHITECTURE
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(REDAZO_DEB_VERSION ${PROJECT_VERSION})
set(REDAZO_DEB
    ${CMAKE_BINARY_DIR}/redazo_${REDAZO_DEB_VERSION}_${REDAZO_DEB_ARCHITECTURE}.deb)

file(GLOB REDAZO_DEB_SOURCES CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/packaging/debian/*
     ${CMAKE_SOURCE_DIR}/packaging/linux/*
     ${CMAKE_SOURCE_DIR}/window/resources/redazo-*.png)
list(APPEND REDAZO_DEB_SOURCES ${CMAKE_SOURCE_DIR}/window/resources/DejaVuSans-Bold.LICENSE)
add_custom_command(
  OUTPUT ${REDAZO_DEB}
  COMMAND ${CMAKE_SOURCE_DIR}/packaging/debian/make-deb
          --window $<TARGET_FILE:redazo> --cli $<TARGET_FILE:redazo-cli>
          --version ${REDAZO_DEB_VERSION} --output ${REDAZO_DEB}
  DEPENDS redazo redazo-cli ${REDAZO_DEB_SOURCES}
  COMMENT "Making the Debian package ${REDAZO_DEB}"
  VERBATIM)
add_custom_target(deb ALL DEPENDS ${REDAZO_DEB})
