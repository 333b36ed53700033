# redazo_scenario_tests(<prefix> DRIVER <script> [LIST_ARGUMENTS ...] ARGUMENTS ...
#                       LABELS ... TIMEOUT <seconds> [SKIP_RETURN_CODE <status>])
#
# One test <prefix>.<scenario> for each scenario that the Python script <script> names when
# asked with `--list` (and LIST_ARGUMENTS): the script run with `--scenario <scenario>` and
# ARGUMENTS, with the labels and the time allowed. SKIP_RETURN_CODE: the exit status by which
# the script says it was skipped (it prints why); without it every status but 0 fails.
# The list is read when the build is configured, and again whenever the script changes.
# Needs Python3_EXECUTABLE (find_package(Python3 COMPONENTS Interpreter)).
function(redazo_scenario_tests prefix)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "DRIVER;TIMEOUT;SKIP_RETURN_CODE"
                        "LIST_ARGUMENTS;ARGUMENTS;LABELS")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${arg_DRIVER})
  execute_process(COMMAND ${Python3_EXECUTABLE} -B ${arg_DRIVER} --list ${arg_LIST_ARGUMENTS}
    OUTPUT_VARIABLE scenarios OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  foreach(scenario IN LISTS scenarios)
    add_test(NAME ${prefix}.${scenario}
      COMMAND ${Python3_EXECUTABLE} -B ${arg_DRIVER} --scenario ${scenario} ${arg_ARGUMENTS})
    set_tests_properties(${prefix}.${scenario} PROPERTIES LABELS "${arg_LABELS}"
                         TIMEOUT ${arg_TIMEOUT})
    if(DEFINED arg_SKIP_RETURN_CODE)
      set_tests_properties(${prefix}.${scenario} PROPERTIES
                           SKIP_RETURN_CODE ${arg_SKIP_RETURN_CODE})
    endif()
  endforeach()
endfunction()
