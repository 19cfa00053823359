# Helpers shared by every module's CMakeLists.txt.

set(TOLVENAR_WARNINGS -Wall -Wextra -Wpedantic)
if(TOLVENAR_WERROR)
  list(APPEND TOLVENAR_WARNINGS -Werror)
endif()

# Adds every direct subfolder of DIR that has a CMakeLists.txt, in name order.
function(tolvenar_add_subdirs dir)
  file(GLOB children RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}/${dir}" "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*")
  list(SORT children)
  foreach(child IN LISTS children)
    if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/${child}/CMakeLists.txt")
      add_subdirectory("${dir}/${child}")
    endif()
  endforeach()
endfunction()

# tolvenar_module(NAME engine_core DEPS ...): a static library of all .cpp files
# below the current folder; headers are included from the repository root.
function(tolvenar_module)
  cmake_parse_arguments(M "" "NAME" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_library(${M_NAME} STATIC ${sources})
  target_include_directories(${M_NAME} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_compile_options(${M_NAME} PRIVATE ${TOLVENAR_WARNINGS})
  target_link_libraries(${M_NAME} PUBLIC ${M_DEPS})
endfunction()

# tolvenar_tests(NAME engine_core_tests DEPS ...): one GoogleTest program of all
# .cpp files below the current folder, registered with CTest test by test.
function(tolvenar_tests)
  cmake_parse_arguments(T "" "NAME" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_executable(${T_NAME} ${sources} "${PROJECT_SOURCE_DIR}/tests/LeakSuppressions.cpp")
  target_compile_options(${T_NAME} PRIVATE ${TOLVENAR_WARNINGS})
  target_link_libraries(${T_NAME} PRIVATE ${T_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${T_NAME} DISCOVERY_TIMEOUT 60 TEST_PREFIX "${T_NAME}."
    PROPERTIES ENVIRONMENT "TOLVENAR_DATA_DIR=${PROJECT_SOURCE_DIR}/data")
endfunction()

# Puts a module into what the app and the benchmarks link.
function(tolvenar_link_into_app target)
  target_link_libraries(tolvenar_app_deps INTERFACE ${target})
endfunction()
