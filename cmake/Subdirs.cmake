# SPDX-License-Identifier: GPL-3.0-or-later
# Adds every direct subfolder of the current folder that holds a CMakeLists.txt, in name order.
# Each area owns its folder and its own CMakeLists.txt.
macro(kv_add_all_subdirectories)
  file(GLOB _kv_children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  list(SORT _kv_children)
  foreach(_kv_child ${_kv_children})
    get_filename_component(_kv_dir ${_kv_child} DIRECTORY)
    add_subdirectory(${_kv_dir})
  endforeach()
endmacro()
