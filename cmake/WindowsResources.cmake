# Windows resources of our programs. Each program's .rc file includes the shared version
# resource (packaging/windows/VersionInfo.rc), whose numbers come from the project's
# version through Version.h, written here once.
enable_language(RC)
configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/Version.h.in
               ${CMAKE_BINARY_DIR}/packaging/windows/Version.h @ONLY)

# Builds `rcFile` into `target`. The resource compiler finds the files named in it in
# the .rc file's own folder, in packaging/windows, and in the further folders given
# after FOLDERS; a change to one of the files given after DEPENDS rebuilds it.
function(redazo_resources target rcFile)
  cmake_parse_arguments(PARSE_ARGV 2 ARG "" "" "FOLDERS;DEPENDS")
  get_filename_component(rcPath ${rcFile} ABSOLUTE)
  get_filename_component(rcFolder ${rcPath} DIRECTORY)
  target_sources(${target} PRIVATE ${rcPath})
  set(folders ${rcFolder} ${CMAKE_SOURCE_DIR}/packaging/windows
              ${CMAKE_BINARY_DIR}/packaging/windows ${ARG_FOLDERS})
  target_include_directories(${target} PRIVATE "$<$<COMPILE_LANGUAGE:RC>:${folders}>")
  set_source_files_properties(${rcPath} PROPERTIES OBJECT_DEPENDS
    "${CMAKE_SOURCE_DIR}/packaging/windows/VersionInfo.rc;${ARG_DEPENDS}")
endfunction()
