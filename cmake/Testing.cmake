# SPDX-License-Identifier: GPL-3.0-or-later
# kv_add_test(NAME <name> SOURCES <files...> LIBS <libs...> [GUI] [LABELS <labels...>] [ENV <VAR=value...>]
#             [DEFINES <NAME=value...>] [DEPENDS <targets...>] [PART_VAR <VAR> PARTS <part...>])
#
# DEFINES are the test's own compile definitions, DEPENDS the programs it runs (built first).
#
# With PARTS, the program is registered once per part, as <name>_<part> with <VAR>=<part> in its
# environment, so that the parts of a long test that mostly waits run side by side.
#
# CORE tests (the default) need no display and also run under the sanitizers.
# GUI tests run with the offscreen platform and are skipped in a core-only build.
#
# Core tests need no display and no program; a core-only build (KV_CORE_ONLY, the sanitized tree
# of the test command) builds them alone. With KV_CORE_TESTS_SANITIZED the main build leaves them
# out, because that sanitized build compiles and runs every one of them (and replays the fuzz
# corpora): each is compiled once. Folders whose tests need the programs, a display or the whole
# build start with kv_tests_need_full_build(), and all their tests stay in the main build.
option(KV_CORE_TESTS_SANITIZED "Leave the core tests to a separate sanitized build" OFF)
macro(kv_tests_need_full_build)
  if(KV_CORE_ONLY)
    return()
  endif()
  set(KV_FULL_BUILD_TESTS ON)
endmacro()
#
# Every test links the same Qt modules (those of this build) and shares one precompiled
# header of Qt's test, core, network and widget headers: those are parsed once for all the tests
# instead of once per test. The header is only valid where the macros it depends on are the same,
# hence the same modules everywhere and one test build folder for all.
add_library(kv_test_qt INTERFACE)
foreach(_kv_module Core Network SerialPort Test Gui Widgets Svg)
  if(TARGET Qt6::${_kv_module})
    target_link_libraries(kv_test_qt INTERFACE Qt6::${_kv_module})
  endif()
endforeach()
set(KV_TEST_PCH OFF)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  set(KV_TEST_PCH ON)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/kv_test_pch.cpp CONTENT "// The precompiled header's own object.\n")
  add_library(kv_test_pch STATIC ${CMAKE_BINARY_DIR}/kv_test_pch.cpp)
  target_link_libraries(kv_test_pch PUBLIC kv_test_qt)
  set(_kv_pch_headers <QtCore> <QtNetwork> <QtTest>)
  if(TARGET Qt6::Widgets)
    list(APPEND _kv_pch_headers <QtGui> <QtWidgets>)
  endif()
  target_precompile_headers(kv_test_pch PRIVATE ${_kv_pch_headers})
  set_target_properties(kv_test_pch PROPERTIES AUTOMOC OFF
                                               QT_TESTCASE_BUILDDIR ${CMAKE_BINARY_DIR}/tests)
  # Qt names each test's source folder in a macro; no test here looks its data up that way.
  target_compile_options(kv_test_pch PUBLIC -UQT_TESTCASE_SOURCEDIR)
endif()

function(kv_add_test)
  cmake_parse_arguments(T "GUI" "NAME;TIMEOUT;PART_VAR" "SOURCES;LIBS;LABELS;ENV;PARTS;DEFINES;DEPENDS" ${ARGN})
  if(T_GUI AND KV_CORE_ONLY)
    return()
  endif()
  if(KV_CORE_TESTS_SANITIZED AND NOT T_GUI AND NOT KV_FULL_BUILD_TESTS)
    return()
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE kv_test_qt ${T_LIBS})
  if(T_DEFINES)
    target_compile_definitions(${T_NAME} PRIVATE ${T_DEFINES})
  endif()
  if(T_DEPENDS)
    add_dependencies(${T_NAME} ${T_DEPENDS})
  endif()
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests
                                             QT_TESTCASE_BUILDDIR ${CMAKE_BINARY_DIR}/tests)
  if(KV_TEST_PCH)
    target_compile_options(${T_NAME} PRIVATE -UQT_TESTCASE_SOURCEDIR)
    target_precompile_headers(${T_NAME} REUSE_FROM kv_test_pch)
    # moc's file for a test is usually empty: loading the header would cost more than it saves.
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${T_NAME}_autogen/mocs_compilation.cpp
                                PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endif()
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
  # GUI tests get one screen of 1920 x 1200 (the platform's own is 800 x 600, smaller than the
  # windows' default sizes, which the programs would shrink to fit).
  set(platform offscreen)
  if(T_GUI)
    set(platform "offscreen:configfile=${CMAKE_SOURCE_DIR}/tests/offscreen/screen_1920x1200.json")
  endif()
  set_property(TEST ${tests} APPEND PROPERTY ENVIRONMENT
    "QT_QPA_PLATFORM=${platform};KV_BIN_DIR=${CMAKE_BINARY_DIR}/bin;KV_SOURCE_DIR=${CMAKE_SOURCE_DIR};${T_ENV}")
endfunction()
