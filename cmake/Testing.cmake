# SPDX-License-Identifier: GPL-3.0-or-later
# kv_add_test(NAME <name> SOURCES <files...> LIBS <libs...> [GUI] [LABELS <labels...>] [ENV <VAR=value...>]
#             [PART_VAR <VAR> PARTS <part...>])
#
# With PARTS, the program is registered once per part, as <name>_<part> with <VAR>=<part> in its
# environment, so that the parts of a long test that mostly waits run side by side.
#
# CORE tests (the default) need no display and also run under the sanitizers.
# GUI tests run with the offscreen platform and are skipped in a core-only build.
function(kv_add_test)
  cmake_parse_arguments(T "GUI" "NAME;TIMEOUT;PART_VAR" "SOURCES;LIBS;LABELS;ENV;PARTS" ${ARGN})
  if(T_GUI AND KV_CORE_ONLY)
    return()
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE Qt6::Test ${T_LIBS})
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  if(T_PARTS)
    set(tests)
    foreach(part ${T_PARTS})
      string(MAKE_C_IDENTIFIER "${part}" id)
      add_test(NAME ${T_NAME}_${id} COMMAND ${T_NAME})
      set_property(TEST ${T_NAME}_${id} PROPERTY ENVIRONMENT "${T_PART_VAR}=${part}")
      list(APPEND tests ${T_NAME}_${id})
    endforeach()
  else()
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
    set(tests ${T_NAME})
  endif()
  if(T_GUI)
    set(labels gui ${T_LABELS})
  else()
    set(labels core ${T_LABELS})
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set_tests_properties(${tests} PROPERTIES
    LABELS "${labels}"
    TIMEOUT ${T_TIMEOUT})
  set_property(TEST ${tests} APPEND PROPERTY ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;KV_BIN_DIR=${CMAKE_BINARY_DIR}/bin;KV_SOURCE_DIR=${CMAKE_SOURCE_DIR};${T_ENV}")
endfunction()
