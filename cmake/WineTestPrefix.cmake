# The Windows test programs run under Wine, in a Wine prefix of this build's own
# (never the user's ~/.wine): <build>/wineprefix. CMAKE_CROSSCOMPILING_EMULATOR makes
# every test, and GoogleTest's test discovery, run through it; include this module
# before the first test program is declared.
#
# Configuring prepares the prefix once, before anything runs Wine:
#  - `wineboot -i` creates it, without the Mono and Gecko installers (they would ask
#    in a box) and without winemenubuilder (it writes menu entries into the user's home);
#  - winemenubuilder stays off for every later start too;
#  - `Managed`=`N` for the X11 driver: with no window manager Wine otherwise waits two
#    seconds whenever a box closes;
#  - `wineserver -w` waits until Wine has written the registry and gone;
#  - the user's folders in the prefix (Desktop, Documents, ...) become folders of the
#    prefix instead of links to the home folder.
# Every Wine process here writes to a log file, never to cmake's own output: Wine's
# background processes inherit what they are given and would keep a pipe open long
# after the command ends. The prefix is made again when Wine's version changes or a
# setup was cut short (the stamp file is written last).
find_program(REDAZO_WINE wine REQUIRED)
find_program(REDAZO_WINEBOOT wineboot REQUIRED)
find_program(REDAZO_WINESERVER wineserver REQUIRED)

set(REDAZO_WINE_PREFIX ${CMAKE_BINARY_DIR}/wineprefix)
set(REDAZO_WINE_ENV env WINEPREFIX=${REDAZO_WINE_PREFIX} WINEDEBUG=-all LANG=C.UTF-8)
set(CMAKE_CROSSCOMPILING_EMULATOR ${REDAZO_WINE_ENV} ${REDAZO_WINE})

function(redazo_wine_setup_step log)
  execute_process(COMMAND ${ARGN}
                  INPUT_FILE /dev/null OUTPUT_FILE ${log} ERROR_FILE ${log}
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "Preparing the Wine prefix ${REDAZO_WINE_PREFIX} failed "
                        "(${result}): ${ARGN}\nSee ${log}")
  endif()
endfunction()

function(redazo_prepare_wine_prefix)
  set(logs ${CMAKE_BINARY_DIR}/wineprefix-setup)
  set(stamp ${REDAZO_WINE_PREFIX}/.redazo-prepared)
  redazo_wine_setup_step(${logs}-version.log ${REDAZO_WINE_ENV} ${REDAZO_WINE} --version)
  file(READ ${logs}-version.log version)
  string(STRIP "${version}" version)
  if(EXISTS ${stamp})
    file(READ ${stamp} prepared)
    if(prepared STREQUAL version)
      return()
    endif()
  endif()

  message(STATUS "Preparing the Wine prefix for the tests (${version}): ${REDAZO_WINE_PREFIX}")
  if(EXISTS ${REDAZO_WINE_PREFIX})
    # A Wine of this prefix may still run; it would write into the new one.
    execute_process(COMMAND ${REDAZO_WINE_ENV} ${REDAZO_WINESERVER} -k
                    INPUT_FILE /dev/null OUTPUT_FILE /dev/null ERROR_FILE /dev/null)
    redazo_wine_setup_step(${logs}-wait.log ${REDAZO_WINE_ENV} ${REDAZO_WINESERVER} -w)
    file(REMOVE_RECURSE ${REDAZO_WINE_PREFIX})
  endif()
  redazo_wine_setup_step(${logs}-boot.log
    ${REDAZO_WINE_ENV} "WINEDLLOVERRIDES=mscoree,mshtml=\;winemenubuilder.exe=d"
    ${REDAZO_WINEBOOT} -i)
  # An override with no value: not loaded at all.
  redazo_wine_setup_step(${logs}-menus.log ${REDAZO_WINE_ENV} ${REDAZO_WINE}
    reg add "HKCU\\Software\\Wine\\DllOverrides" /v winemenubuilder.exe /f)
  redazo_wine_setup_step(${logs}-x11.log ${REDAZO_WINE_ENV} ${REDAZO_WINE}
    reg add "HKCU\\Software\\Wine\\X11 Driver" /v Managed /d N /f)
  redazo_wine_setup_step(${logs}-wait.log ${REDAZO_WINE_ENV} ${REDAZO_WINESERVER} -w)

  # So that a test writes nothing into the home folder.
  file(GLOB_RECURSE entries LIST_DIRECTORIES true ${REDAZO_WINE_PREFIX}/drive_c/users/*)
  foreach(entry IN LISTS entries)
    if(IS_SYMLINK ${entry})
      file(REMOVE ${entry})
      file(MAKE_DIRECTORY ${entry})
    endif()
  endforeach()
  file(WRITE ${stamp} "${version}")
endfunction()

redazo_prepare_wine_prefix()
