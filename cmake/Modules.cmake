# game_module(NAME DIR dir [DEPS ...] [PRIVATE_DEPS ...])
# A static library of every .cpp under DIR (recursively). Linked whole so
# that registrations in files nothing references are kept.
function(game_module name)
  cmake_parse_arguments(M "" "DIR" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${M_DIR}/*.cpp)
  if(NOT srcs)
    set(srcs ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${M_DEPS} PRIVATE ${M_PRIVATE_DEPS})
endfunction()

# game_tests(NAME DIR dir DEPS ...): one GoogleTest binary of every .cpp
# under DIR; CTest runs each test case in its own process.
function(game_tests name)
  cmake_parse_arguments(T "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${T_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${T_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "GAME_CONTENT_DIR=${CMAKE_SOURCE_DIR}/content")
endfunction()

# Link a module library whole (its static registrations must survive).
# The archives are also linked normally through the module dependencies;
# the whole-archive copy only makes sure nothing of them is left out.
function(game_link_whole target)
  foreach(lib ${ARGN})
    # One option per library: CMake de-duplicates repeated options.
    target_link_options(${target} PRIVATE "LINKER:--whole-archive,$<TARGET_FILE:${lib}>,--no-whole-archive")
    target_link_libraries(${target} PRIVATE ${lib})
  endforeach()
endfunction()
