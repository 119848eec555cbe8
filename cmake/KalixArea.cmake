# Build helpers shared by every area of the program.
#
# Each source folder is one OBJECT library (an "area"); kv_finish_areas()
# gathers all of them into the one shared library KalixVantorLib that the
# program, the benchmarks and every test program link. Calls between areas
# never turn into link-order problems, and an edit of one source file
# relinks that library only: test programs do not depend on the library's
# file, so they relink only when their own sources change.
#
# Every area and every test program is built as a unity build (batches of
# files joined into one translation unit) and reuses one precompiled header
# compiled once for all of them (cmake/pch). File-local names must therefore
# be unique within a folder: see README.md.

option(KV_UNITY_BUILD "Join the files of each area and test program into batches (unity build)" ON)
set(KV_UNITY_BATCH_SIZE 16 CACHE STRING "Files per unity batch of an area")
set(KV_TEST_UNITY_BATCH_SIZE 32 CACHE STRING "Files per unity batch of a test program")

add_library(kv_common INTERFACE)
target_include_directories(kv_common INTERFACE ${PROJECT_SOURCE_DIR}/src)
# -Winvalid-pch: a precompiled header that does not fit is otherwise skipped
# in silence, and every file parses its headers again.
target_compile_options(kv_common INTERFACE -Wall -Wextra -Winvalid-pch)
if(KV_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC warns of a class in a named namespace that uses a file-local type
  # unless the file is the one being compiled; in a unity batch it never is.
  target_compile_options(kv_common INTERFACE -Wno-subobject-linkage)
endif()
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  # clang stamps a precompiled header with the times of the headers it was
  # made from and refuses it when they differ; a header restored by ccache
  # into a fresh checkout would then fail every file that uses it.
  target_compile_options(kv_common INTERFACE "SHELL:-Xclang -fno-pch-timestamp")
endif()
target_compile_definitions(kv_common INTERFACE
  QT_DEPRECATED_WARNINGS)
# The program is one shared library whose own calls are never meant to be
# replaced by another library's symbols: without this, an optimised build
# may not inline or call directly any function the library exports, not
# even within one file, and every such call goes through the PLT.
target_compile_options(kv_common INTERFACE $<$<CONFIG:Release>:-fno-semantic-interposition>)
target_link_libraries(kv_common INTERFACE
  Qt5::Core Qt5::Gui Qt5::Widgets Qt5::Quick Qt5::Qml Qt5::QuickWidgets Qt5::Svg Qt5::Network
  LibArchive::LibArchive Threads::Threads)

option(KV_FULL_DEBUG_INFO "Full debug information in sanitizer builds (for a debugger); line tables only otherwise" OFF)
if(KV_SANITIZE)
  target_compile_options(kv_common INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(kv_common INTERFACE -fsanitize=address,undefined)
  # Sanitizer reports need file and line, which line tables give; full
  # debug information costs a sixth of the compile time of a test file.
  if(NOT KV_FULL_DEBUG_INFO AND CMAKE_BUILD_TYPE STREQUAL "Debug")
    target_compile_options(kv_common INTERFACE -g1)
  endif()
endif()

set_property(GLOBAL PROPERTY KV_AREAS "")

# The precompiled headers, each compiled once in a carrier target and reused
# by every target of its kind. A reusing target must be compiled with the
# same flags as the carrier (same position-independence, same definitions
# that the header sees), which kv_area and kv_test take care of.
# A carrier is built only when some target reuses it.
set(kv_pch_dir ${PROJECT_SOURCE_DIR}/cmake/pch)
add_library(kv_pch_library OBJECT EXCLUDE_FROM_ALL ${kv_pch_dir}/PchCarrier.cpp)
set_target_properties(kv_pch_library PROPERTIES POSITION_INDEPENDENT_CODE ON)
target_link_libraries(kv_pch_library PUBLIC kv_common)
target_precompile_headers(kv_pch_library PRIVATE ${kv_pch_dir}/LibraryPch.h)

add_library(kv_pch_gui OBJECT EXCLUDE_FROM_ALL ${kv_pch_dir}/PchCarrier.cpp)
set_target_properties(kv_pch_gui PROPERTIES POSITION_INDEPENDENT_CODE ON)
target_link_libraries(kv_pch_gui PUBLIC kv_common)
target_precompile_headers(kv_pch_gui PRIVATE ${kv_pch_dir}/GuiPch.h)

# The folder globs re-run the configure step when a file is added or
# removed, but moc's own up-to-date check only knows the files it saw last
# time, so a new Q_OBJECT header would go unseen in an existing build tree.
# Forget moc's time stamp whenever the file list of a target changes.
function(kv_rerun_moc_on_new_files target sources)
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt)
  set(old "")
  if(EXISTS ${list_file})
    file(READ ${list_file} old)
  endif()
  if(NOT old STREQUAL "${sources}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    file(WRITE ${list_file} "${sources}")
  endif()
endfunction()

# kv_area(<name> [PCH] [OPTIMISED]): one OBJECT library from the .cpp/.h
# files of the calling folder (not its sub-folders). PCH picks the
# precompiled header with the widget and QML modules, for areas that build
# windows or scenes. OPTIMISED is for the few areas that nearly every test
# spends its time in (the net-object core): a sanitizer build compiles them
# with -O1, without which the core's lists and look-ups run several times
# slower under the sanitizers; they parse their headers themselves, since a
# header precompiled without optimisation does not fit them.
function(kv_area name)
  cmake_parse_arguments(ARG "PCH;OPTIMISED" "" "" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} OBJECT ${sources})
  set_target_properties(${name} PROPERTIES
    AUTOMOC ON
    POSITION_INDEPENDENT_CODE ON
    UNITY_BUILD ${KV_UNITY_BUILD}
    UNITY_BUILD_BATCH_SIZE ${KV_UNITY_BATCH_SIZE})
  kv_rerun_moc_on_new_files(${name} "${sources}")
  target_link_libraries(${name} PUBLIC kv_common)
  if(ARG_OPTIMISED AND KV_SANITIZE AND CMAKE_BUILD_TYPE STREQUAL "Debug")
    target_compile_options(${name} PRIVATE -O1)
  elseif(ARG_PCH)
    target_precompile_headers(${name} REUSE_FROM kv_pch_gui)
  else()
    target_precompile_headers(${name} REUSE_FROM kv_pch_library)
  endif()
  set_property(GLOBAL APPEND PROPERTY KV_AREAS ${name})
endfunction()

function(kv_finish_areas)
  get_property(areas GLOBAL PROPERTY KV_AREAS)
  add_library(KalixVantorLib SHARED)
  foreach(area IN LISTS areas)
    target_sources(KalixVantorLib PRIVATE $<TARGET_OBJECTS:${area}>)
  endforeach()
  target_link_libraries(KalixVantorLib PUBLIC kv_common)
  set_target_properties(KalixVantorLib PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)
endfunction()

# The test side: its precompiled header and the two shared mains (one with a
# QApplication for GUI suites, one with a QCoreApplication), each compiled
# once. Called from tests/CMakeLists.txt.
function(kv_test_setup)
  add_library(kv_pch_test OBJECT EXCLUDE_FROM_ALL ${kv_pch_dir}/PchCarrier.cpp)
  target_link_libraries(kv_pch_test PUBLIC kv_common GTest::gtest Qt5::Test)
  target_include_directories(kv_pch_test PUBLIC ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(kv_pch_test PUBLIC
    KV_TEST_LSAN_SUPPRESSIONS="${PROJECT_SOURCE_DIR}/tests/lsan.supp")
  target_precompile_headers(kv_pch_test PRIVATE ${kv_pch_dir}/TestPch.h)

  foreach(kind core gui)
    add_library(kv_test_main_${kind} OBJECT ${PROJECT_SOURCE_DIR}/tests/Support/TestMain.cpp)
    target_link_libraries(kv_test_main_${kind} PUBLIC kv_pch_test)
    target_precompile_headers(kv_test_main_${kind} REUSE_FROM kv_pch_test)
  endforeach()
  target_compile_definitions(kv_test_main_gui PRIVATE KV_TEST_GUI=1)
endfunction()

# kv_test(<name> [GUI] [PER_CASE] [DISPLAY]): one GoogleTest program from the
# .cpp files of the calling folder, linked against the program library. GUI
# tests get a QApplication (offscreen), the others a QCoreApplication. ctest
# runs one entry per test suite (named after the suite), each in its own
# process; PER_CASE makes one entry per test case (Suite.Case) instead, for
# programs whose cases mostly wait on processes they start, but for the
# suites named Shared..., whose cases share what the suite sets up once and
# stay one entry (cmake/KalixTestSuites.cmake). DISPLAY runs each
# entry under a virtual X display of its own (xvfb-run, when present), where
# the offscreen platform can make OpenGL contexts.
function(kv_test name)
  cmake_parse_arguments(ARG "GUI;PER_CASE;DISPLAY" "" "" ${ARGN})
  if(ARG_PER_CASE)
    set(per_case ON)
  else()
    set(per_case OFF)
  endif()
  set(launcher "")
  if(ARG_DISPLAY)
    find_program(KV_XVFB_RUN xvfb-run)
    if(KV_XVFB_RUN)
      set(launcher "${KV_XVFB_RUN};-a;-s;-screen 0 1280x1024x24")
    endif()
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(ARG_GUI)
    set(main kv_test_main_gui)
  else()
    set(main kv_test_main_core)
  endif()
  add_executable(${name} ${sources} $<TARGET_OBJECTS:${main}>)
  set_target_properties(${name} PROPERTIES
    AUTOMOC ON
    UNITY_BUILD ${KV_UNITY_BUILD}
    UNITY_BUILD_BATCH_SIZE ${KV_TEST_UNITY_BATCH_SIZE}
    LINK_DEPENDS_NO_SHARED ON)
  kv_rerun_moc_on_new_files(${name} "${sources}")
  target_link_libraries(${name} PRIVATE KalixVantorLib kv_pch_test)
  target_precompile_headers(${name} REUSE_FROM kv_pch_test)

  set(suites_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake)
  file(GENERATE OUTPUT ${suites_file} CONTENT
    "include(\"${PROJECT_SOURCE_DIR}/cmake/KalixTestSuites.cmake\")
kv_add_suites(\"$<TARGET_FILE:${name}>\" \"${CMAKE_CURRENT_BINARY_DIR}\" \"${CMAKE_CURRENT_BINARY_DIR}/${name}_suites_list.cmake\" ${per_case} \"${KV_TEST_QML_CACHE}\" \"${launcher}\")
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${suites_file})
endfunction()
