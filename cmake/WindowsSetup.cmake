# The Windows setup program, built with every Windows build: Redazo-<version>-setup.exe in
# the build folder, beside the zip that cpack makes. makensis (Debian's nsis, with its
# stock plug-ins) builds packaging/windows/Redazo.nsi over the files of the package: the
# programs without their debugging information, README.txt and the font's licence.
find_program(REDAZO_MAKENSIS makensis REQUIRED)

set(REDAZO_SETUP ${CMAKE_BINARY_DIR}/Redazo-${PROJECT_VERSION}-setup.exe)
set(files ${CMAKE_BINARY_DIR}/setup-files)
set(script ${CMAKE_SOURCE_DIR}/packaging/windows/Redazo.nsi)
add_custom_command(OUTPUT ${REDAZO_SETUP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${files}
  COMMAND ${CMAKE_STRIP} -o ${files}/redazo.exe $<TARGET_FILE:redazo>
  COMMAND ${CMAKE_STRIP} -o ${files}/redazo-cli.exe $<TARGET_FILE:redazo-cli>
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_BINARY_DIR}/package/README.txt
                                   ${CMAKE_BINARY_DIR}/package/DejaVuSans-Bold.LICENSE.txt
                                   ${files}
  # -WX: a warning (a text missing in one language, say) fails the build.
  COMMAND ${REDAZO_MAKENSIS} -V2 -WX -INPUTCHARSET UTF8
          -DVERSION=${PROJECT_VERSION}
          -DVERSION_QUAD=${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.0
          -DFILES=${files} -DICON=${CMAKE_SOURCE_DIR}/window/resources/redazo.ico
          -DOUTFILE=${REDAZO_SETUP} ${script}
  DEPENDS redazo redazo-cli ${script} ${CMAKE_SOURCE_DIR}/packaging/windows/RedazoTexts.nsh
          ${CMAKE_BINARY_DIR}/package/README.txt
          ${CMAKE_BINARY_DIR}/package/DejaVuSans-Bold.LICENSE.txt
          ${CMAKE_SOURCE_DIR}/window/resources/redazo.ico
  COMMENT "Building the setup program ${REDAZO_SETUP}"
  VERBATIM)
add_custom_target(setup-program ALL DEPENDS ${REDAZO_SETUP})
