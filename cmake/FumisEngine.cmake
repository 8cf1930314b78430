# fumis_add_engine(<name>)
# An engine is an object library <name>_objects (for its unit tests, which see every routine)
# and the shared library lib<name>.so in the program folder, which exports only the entry
# marked FUMIS_ENGINE_EXPORT (enginecommon/include/enginecommon/EngineExport.h). It links
# against no other part of Fumis except enginecommon (number form, numeric policy, entry
# guard), compiled into it.
function(fumis_add_engine name)
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_library(${name}_objects OBJECT ${sources})
  target_include_directories(${name}_objects
    PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}/include"
    PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/src")
  target_link_libraries(${name}_objects PUBLIC enginecommon)
  set_target_properties(${name}_objects PROPERTIES
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)

  add_library(${name} SHARED $<TARGET_OBJECTS:${name}_objects>)
  target_link_libraries(${name} PRIVATE enginecommon)
  set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden)
  add_dependencies(fumis_stage ${name})

  fumis_add_test_suite(${name}_tests DIR "${CMAKE_CURRENT_SOURCE_DIR}/tests"
    LIBS ${name}_objects ${CMAKE_DL_LIBS})
endfunction()
