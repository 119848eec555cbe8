# Build helpers shared by every area of the program.
#
# Each source folder is one OBJECT library (an "area"); kv_finish_areas()
# gathers all of them into the one static library KalixVantorLib that the
# program and every test executable link, so calls between areas never turn
# into link-order problems.

add_library(kv_common INTERFACE)
target_include_directories(kv_common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_options(kv_common INTERFACE -Wall -Wextra)
target_compile_definitions(kv_common INTERFACE
  QT_DEPRECATED_WARNINGS)
target_link_libraries(kv_common INTERFACE
  Qt5::Core Qt5::Gui Qt5::Widgets Qt5::Quick Qt5::Qml Qt5::QuickWidgets Qt5::Svg Qt5::Network
  LibArchive::LibArchive Threads::Threads)

if(KV_SANITIZE)
  target_compile_options(kv_common INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(kv_common INTERFACE -fsanitize=address,undefined)
endif()

set_property(GLOBAL PROPERTY KV_AREAS "")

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

# kv_area(<name> [PCH]): one OBJECT library from the .cpp/.h files of the
# calling folder (not its sub-folders). PCH adds the shared Qt precompiled
# header, for areas whose files include Qt widgets or QML headers.
function(kv_area name)
  cmake_parse_arguments(ARG "PCH" "" "" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} OBJECT ${sources})
  set_target_properties(${name} PROPERTIES AUTOMOC ON POSITION_INDEPENDENT_CODE OFF)
  kv_rerun_moc_on_new_files(${name} "${sources}")
  target_link_libraries(${name} PUBLIC kv_common)
  if(ARG_PCH)
    target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src/QtPch.h)
  endif()
  set_property(GLOBAL APPEND PROPERTY KV_AREAS ${name})
endfunction()

function(kv_finish_areas)
  get_property(areas GLOBAL PROPERTY KV_AREAS)
  add_library(KalixVantorLib STATIC)
  foreach(area IN LISTS areas)
    target_sources(KalixVantorLib PRIVATE $<TARGET_OBJECTS:${area}>)
  endforeach()
  target_link_libraries(KalixVantorLib PUBLIC kv_common)
endfunction()

# kv_test(<name> [GUI]): one GoogleTest executable from the .cpp files of the
# calling folder, linked against the whole program library. GUI tests get a
# QApplication (offscreen), the others a QCoreApplication.
function(kv_test name)
  cmake_parse_arguments(ARG "GUI" "" "" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources} ${PROJECT_SOURCE_DIR}/tests/common/TestMain.cpp)
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  kv_rerun_moc_on_new_files(${name} "${sources}")
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE KalixVantorLib GTest::gtest Qt5::Test)
  target_compile_definitions(${name} PRIVATE KV_TEST_LSAN_SUPPRESSIONS="${PROJECT_SOURCE_DIR}/tests/lsan.supp")
  if(ARG_GUI)
    target_compile_definitions(${name} PRIVATE KV_TEST_GUI=1)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;KV_LOOPBACK_ONLY=1"
      TIMEOUT 300)
endfunction()
