# Each layer is one library made of every source file in its folder, so adding
# a file never needs an edit here. `rudoz_layer(name dir deps...)`.
function(rudoz_layer name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
  # Only the layer's own sdl/ folder is left out (not a checkout that happens to live under one).
  list(FILTER srcs EXCLUDE REGEX "^${dir}/sdl/")
  if(srcs)
    add_library(${name} STATIC ${srcs})
    set(scope PUBLIC)
  else()
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${name} ${scope} "${RUDOZ_SOURCE_ROOT}")
  target_link_libraries(${name} ${scope} ${ARGN})
  if(srcs)
    target_link_libraries(${name} PRIVATE rudoz_warnings)
  endif()
  target_compile_definitions(${name} ${scope} RUDOZ_SOURCE_ROOT="${RUDOZ_SOURCE_ROOT}")
endfunction()

# One test executable per folder under tests/, each test named "<folder>.<Suite>.<Case>"
# so that `ctest -R model` picks one layer.
function(rudoz_test_suite folder)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
  if(NOT srcs)
    return()
  endif()
  set(exe rudoz_${folder}_tests)
  add_executable(${exe} ${srcs})
  target_link_libraries(${exe} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main rudoz_warnings)
  target_include_directories(${exe} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
  gtest_discover_tests(${exe} TEST_PREFIX "${folder}." DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "RUDOZ_TEST_TMP=${CMAKE_BINARY_DIR}/test-tmp")
endfunction()
