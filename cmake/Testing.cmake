# SPDX-License-Identifier: GPL-3.0-or-later
# kv_add_test(NAME <name> SOURCES <files...> LIBS <libs...> [GUI] [LABELS <labels...>] [ENV <VAR=value...>])
#
# CORE tests (the default) need no display and also run under the sanitizers.
# GUI tests run with the offscreen platform and are skipped in a core-only build.
function(kv_add_test)
  cmake_parse_arguments(T "GUI" "NAME;TIMEOUT" "SOURCES;LIBS;LABELS;ENV" ${ARGN})
  if(T_GUI AND KV_CORE_ONLY)
    return()
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE Qt6::Test ${T_LIBS})
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  if(T_GUI)
    set(labels gui ${T_LABELS})
  else()
    set(labels core ${T_LABELS})
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set_tests_properties(${T_NAME} PROPERTIES
    LABELS "${labels}"
    TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;KV_BIN_DIR=${CMAKE_BINARY_DIR}/bin;KV_SOURCE_DIR=${CMAKE_SOURCE_DIR};${T_ENV}")
endfunction()
