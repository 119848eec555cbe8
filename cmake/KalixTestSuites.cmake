# Read by ctest (not by the configure step): adds one test entry per
# GoogleTest suite of a test program, named after the suite and running
# `program --gtest_filter=Suite.*` in one process; with per_case ON, one
# entry per test case instead (named Suite.Case), for programs whose cases
# each wait on other processes and gain from running side by side; there a
# suite whose name starts with "Shared" keeps one entry for all its cases,
# which share what the suite sets up once (a booted program, say). The list
# is asked from the program and kept until the program is rebuilt. With a
# QML cache folder, each entry names it in KV_TEST_QML_CACHE (the programs
# a test starts keep their compiled QML there) and runs after the entry that
# empties it. An optional launcher (a command list) goes in front of each
# entry's command. A per-case entry whose suite name ends in "Alone" runs
# with no other entry beside it; a "Shared" suite whose name ends in
# "EachBoot" runs twice over in its process (--gtest_repeat=2).
set(kv_suites_script "${CMAKE_CURRENT_LIST_FILE}")

function(kv_add_suites program workdir cache per_case qml_cache)
  if(NOT EXISTS "${program}")
    add_test(NOT_BUILT_${program} "${program}")
    return()
  endif()
  if(NOT EXISTS "${cache}" OR "${program}" IS_NEWER_THAN "${cache}"
     OR "${kv_suites_script}" IS_NEWER_THAN "${cache}")
    set(ENV{QT_QPA_PLATFORM} offscreen)
    set(ENV{ASAN_OPTIONS} detect_leaks=0)
    execute_process(COMMAND "${program}" --gtest_list_tests
      WORKING_DIRECTORY "${workdir}"
      OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result TIMEOUT 60)
    if(NOT result EQUAL 0)
      message(WARNING "${program} --gtest_list_tests failed (${result}): ${errors}")
      add_test(LIST_FAILED_${program} "${program}" --gtest_list_tests)
      return()
    endif()
    string(REPLACE "\n" ";" lines "${listing}")
    set(suites "")
    set(cases "")
    set(suite "")
    foreach(line IN LISTS lines)
      # Suite lines start in the first column and end with a '.', perhaps
      # followed by a "# TypeParam = ..." comment; case lines are indented.
      if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
        set(suite "${CMAKE_MATCH_1}")
        list(APPEND suites "${suite}")
      elseif(line MATCHES "^  ([^ ]+)" AND suite)
        list(APPEND cases "${suite}.${CMAKE_MATCH_1}")
      endif()
    endforeach()
    file(WRITE "${cache}" "set(suites \"${suites}\")\nset(cases \"${cases}\")\n")
  endif()
  include("${cache}")
  set(entries "")
  if(per_case)
    foreach(suite IN LISTS suites)
      if(suite MATCHES "^Shared")
        list(APPEND entries "${suite}.*")
      endif()
    endforeach()
    foreach(case IN LISTS cases)
      if(NOT case MATCHES "^Shared[^.]*\\.")
        list(APPEND entries "${case}")
      endif()
    endforeach()
  else()
    foreach(suite IN LISTS suites)
      list(APPEND entries "${suite}.*")
    endforeach()
  endif()
  set(environment "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;KV_LOOPBACK_ONLY=1")
  if(qml_cache)
    list(APPEND environment "KV_TEST_QML_CACHE=${qml_cache}")
  endif()
  foreach(filter IN LISTS entries)
    string(REGEX REPLACE "\\.\\*$" "" name "${filter}")
    set(repeat "")
    if(per_case AND name MATCHES "^Shared.*EachBoot$")
      # The suite's cases look at each of two boots of one home.
      set(repeat "--gtest_repeat=2")
    endif()
    add_test("${name}" ${ARGN} "${program}" "--gtest_filter=${filter}" ${repeat})
    set_tests_properties("${name}" PROPERTIES
      WORKING_DIRECTORY "${workdir}"
      ENVIRONMENT "${environment}"
      TIMEOUT 900)
    if(qml_cache)
      set_tests_properties("${name}" PROPERTIES FIXTURES_REQUIRED kv_qml_cache)
    endif()
    if(per_case)
      # A program case may wait a whole boot and then a whole unit's links
      # (tests/Support/WaitLimits.h): its own limit must come first, so
      # that it fails with the program's output rather than being killed
      # without a word.
      set_tests_properties("${name}" PROPERTIES TIMEOUT 1800)
      # Each boots a whole program under the sanitizers (about 2 GB, more
      # with a test unit beside it): counted as two slots, so that a run
      # with one slot per core never holds more of them than memory does.
      set_tests_properties("${name}" PROPERTIES PROCESSORS 2)
      # Such cases are the slow ones: start them first when ctest has no
      # timings of its own yet (a fresh build tree).
      set_tests_properties("${name}" PROPERTIES COST 10)
      if(name MATCHES "^Shared")
        # Its cases run one after another: the longest entry of all.
        set_tests_properties("${name}" PROPERTIES COST 100)
      endif()
      if(name MATCHES "^[^.]*Alone\\.")
        # A suite named "...Alone" runs with nothing beside it.
        set_tests_properties("${name}" PROPERTIES RUN_SERIAL TRUE)
      endif()
    endif()
  endforeach()
endfunction()
