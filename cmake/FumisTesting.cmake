if(FUMIS_WITH_TESTS)
  include(GoogleTest)
endif()

# fumis_add_test_suite(<name> DIR <folder> LIBS <targets...>)
# Builds every *.cpp of the folder into one GoogleTest executable kept out of the program folder,
# tells it where the program folder is, and registers each test case with CTest.
function(fumis_add_test_suite name)
  if(NOT FUMIS_WITH_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "DIR" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${ARG_DIR}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}/testsupport")
  target_compile_definitions(${name} PRIVATE
    FUMIS_PROGRAM_DIR="${FUMIS_PROGRAM_DIR}"
    FUMIS_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    FUMIS_TEST_DATA_DIR="${ARG_DIR}/data")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  # Tests that dlopen an engine need the staged program folder complete.
  add_dependencies(${name} fumis_stage)
  gtest_discover_tests(${name} WORKING_DIRECTORY "${CMAKE_BINARY_DIR}/tests" DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
