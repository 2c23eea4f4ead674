# Modules register beside their own code with one macro line at file scope, at the start of the
# line: TARNHOLM_SCENARIO(Class), TARNHOLM_SCRIPT(Class), TARNHOLM_COMMS_SCRIPT(Class),
# TARNHOLM_UPGRADE_PATHS(Name). The build gathers those lines from the sources into one generated
# file per list, which calls each module's registration. The file is rewritten only when the list
# changes, so an edit elsewhere recompiles nothing.

# tarnholm_registrations(TARGET FILE DECLARED_IN header KINDS kind... SOURCES source...)
function(tarnholm_registrations target file)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "DECLARED_IN" "KINDS;SOURCES")
  set(dir ${PROJECT_BINARY_DIR}/generated)
  set(out ${dir}/${file})
  set(list_file ${dir}/${file}.sources)
  list(JOIN arg_SOURCES "\n" sources)
  file(WRITE ${list_file}.new "${sources}\n")
  file(COPY_FILE ${list_file}.new ${list_file} ONLY_IF_DIFFERENT)
  list(JOIN arg_KINDS "," kinds)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DOUT=${out} -DSOURCES=${list_file} -DKINDS=${kinds} -DDECLARED_IN=${arg_DECLARED_IN}
            -P ${PROJECT_SOURCE_DIR}/cmake/write_registrations.cmake
    DEPENDS ${arg_SOURCES} ${list_file} ${PROJECT_SOURCE_DIR}/cmake/write_registrations.cmake
    COMMENT "Gathering module registrations into ${file}"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
endfunction()
