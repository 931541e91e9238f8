# SPDX-License-Identifier: GPL-3.0-or-later
# Kartovia's folders include one another in one direction only: the display-free layers never
# include the windows, the windows (map/app) never include the dialogs or the program, the dialogs
# never include the program. Run as: cmake -DSOURCE_DIR=<tree> -P check_layers.cmake
set(_rules
    "map/core|map/app/,map/dialogs/,map/program/,map/spots_view/"
    "map/paint|map/app/,map/dialogs/,map/program/,map/spots_view/"
    "map/vector|map/app/,map/dialogs/,map/program/,map/spots_view/"
    "map/net|map/app/,map/dialogs/,map/program/,map/spots_view/"
    "map/station|map/app/,map/dialogs/,map/program/,map/spots_view/,map/net/,map/spots/"
    "map/spots|map/app/,map/dialogs/,map/program/,map/spots_view/"
    "map/cli|map/app/,map/dialogs/,map/program/"
    "map/spots_view|map/app/,map/dialogs/,map/program/"
    "map/app|map/dialogs/,map/program/"
    "map/dialogs|map/program/")
set(_faults "")
set(_checked 0)
foreach(_rule ${_rules})
  string(REPLACE "|" ";" _parts "${_rule}")
  list(GET _parts 0 _folder)
  list(GET _parts 1 _forbidden)
  string(REPLACE "," ";" _forbidden "${_forbidden}")
  file(GLOB _files "${SOURCE_DIR}/${_folder}/*.h" "${SOURCE_DIR}/${_folder}/*.cpp")
  foreach(_file ${_files})
    math(EXPR _checked "${_checked} + 1")
    file(STRINGS "${_file}" _includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(_line ${_includes})
      foreach(_prefix ${_forbidden})
        string(FIND "${_line}" "\"${_prefix}" _at)
        if(_at GREATER -1)
          file(RELATIVE_PATH _rel "${SOURCE_DIR}" "${_file}")
          string(APPEND _faults "  ${_rel}: ${_line}\n")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()
if(_checked LESS 20)
  message(FATAL_ERROR "Only ${_checked} files found under ${SOURCE_DIR}/map: wrong SOURCE_DIR?")
endif()
if(_faults)
  message(FATAL_ERROR "Includes against the layers' direction:\n${_faults}")
endif()
message(STATUS "${_checked} files include in the layers' direction")
