# The Windows package (cpack -G ZIP in the build folder): Redazo-<version>-windows-x64.zip
# holding one folder, Redazo/, with the programs, the font licence and a short README.txt,
# Russian then English (text files with CRLF line ends; README.txt in UTF-8 with a byte
# order mark, as Notepad reads it best).
set(REDAZO_PACKAGE_FOLDER Redazo)
install(TARGETS redazo redazo-cli RUNTIME DESTINATION ${REDAZO_PACKAGE_FOLDER})
# The licence as a text file that Notepad opens with a double-click. It names no CMake
# variable, so nothing in it is replaced; only its line ends change.
configure_file(${CMAKE_SOURCE_DIR}/window/resources/DejaVuSans-Bold.LICENSE
               ${CMAKE_BINARY_DIR}/package/DejaVuSans-Bold.LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/README.txt
               ${CMAKE_BINARY_DIR}/package/README.txt @ONLY NEWLINE_STYLE CRLF)
install(FILES ${CMAKE_BINARY_DIR}/package/DejaVuSans-Bold.LICENSE.txt
              ${CMAKE_BINARY_DIR}/package/README.txt DESTINATION ${REDAZO_PACKAGE_FOLDER})

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME Redazo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME Redazo-${PROJECT_VERSION}-windows-x64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
# The programs without their debugging information.
set(CPACK_STRIP_FILES ON)
include(CPack)
