# Read by ctest (not by the configure step): adds one test entry per
# GoogleTest suite of a test program, named after the suite and running
# `program --gtest_filter=Suite.*` in one process. The suite list is asked
# from the program and kept until the program is rebuilt.
function(kv_add_suites program workdir cache)
  if(NOT EXISTS "${program}")
    add_test(NOT_BUILT_${program} "${program}")
    return()
  endif()
  if(NOT EXISTS "${cache}" OR "${program}" IS_NEWER_THAN "${cache}")
    set(ENV{QT_QPA_PLATFORM} offscreen)
    set(ENV{ASAN_OPTIONS} detect_leaks=0)
    execute_process(COMMAND "${program}" --gtest_list_tests
      WORKING_DIRECTORY "${workdir}"
      OUTPUT_VARIABLE listing RESULT_VARIABLE result TIMEOUT 60)
    if(NOT result EQUAL 0)
      message(WARNING "${program} --gtest_list_tests failed (${result})")
      add_test(LIST_FAILED_${program} "${program}" --gtest_list_tests)
      return()
    endif()
    string(REPLACE "\n" ";" lines "${listing}")
    set(suites "")
    foreach(line IN LISTS lines)
      # Suite lines start in the first column and end with a '.', perhaps
      # followed by a "# TypeParam = ..." comment; case lines are indented.
      if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
        list(APPEND suites "${CMAKE_MATCH_1}")
      endif()
    endforeach()
    file(WRITE "${cache}" "set(suites \"${suites}\")\n")
  endif()
  include("${cache}")
  foreach(suite IN LISTS suites)
    add_test("${suite}" "${program}" "--gtest_filter=${suite}.*")
    set_tests_properties("${suite}" PROPERTIES
      WORKING_DIRECTORY "${workdir}"
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software"
      TIMEOUT 900)
  endforeach()
endfunction()
