# Resource scripts for the Windows build, compiled with windres into COFF
# objects that are linked into one executable. (Resources in a static
# library would be dropped by the linker: nothing refers to them.)
#
#   accelmon_add_windows_resources(TARGET RC_FILE [INCLUDE dir...] [DEPENDS file...])
#
# The INCLUDE directories are searched for the #include files of the script
# and for the files its BITMAP, ICON and manifest lines name.
find_program(ACCELMON_WINDRES NAMES ${CMAKE_RC_COMPILER} i686-w64-mingw32-windres windres REQUIRED)

function(accelmon_add_windows_resources target rc)
  cmake_parse_arguments(arg "" "" "INCLUDE;DEPENDS" ${ARGN})
  get_filename_component(name ${rc} NAME_WE)
  set(object ${CMAKE_CURRENT_BINARY_DIR}/${target}_${name}.res.o)
  set(flags)
  foreach(dir IN LISTS arg_INCLUDE)
    list(APPEND flags -I ${dir})
  endforeach()
  add_custom_command(OUTPUT ${object}
    COMMAND ${ACCELMON_WINDRES} -O coff ${flags} -i ${rc} -o ${object}
    DEPENDS ${rc} ${arg_DEPENDS}
    COMMENT "Compiling the resources ${name}.rc for ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE ${object})
endfunction()
