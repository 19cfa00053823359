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

# Notes a target's folder and DEPS for the layering check (tolvenar_layer_check).
function(tolvenar_record_layer name)
  file(RELATIVE_PATH dir "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  set_property(GLOBAL APPEND PROPERTY TOLVENAR_LAYER_TARGETS ${name})
  set_property(GLOBAL PROPERTY TOLVENAR_LAYER_DIR_${name} "${dir}")
  set_property(GLOBAL PROPERTY TOLVENAR_LAYER_DEPS_${name} "${ARGN}")
endfunction()

# tolvenar_forbid_include(FROM game TO game/Scenes WHY "..."): code under FROM never
# includes code under TO from another module, for folders that share one target.
function(tolvenar_forbid_include)
  cmake_parse_arguments(F "" "FROM;TO;WHY" "" ${ARGN})
  set_property(GLOBAL APPEND PROPERTY TOLVENAR_LAYER_FORBIDS "forbid ${F_FROM} ${F_TO} ${F_WHY}")
endfunction()

# tolvenar_module(NAME engine_core DEPS ...): a static library of all .cpp files
# below the current folder; headers are included from the repository root. A module
# includes only the modules it lists in DEPS itself: one reached through a PUBLIC
# dependency is not enough, so each module's real needs stay written down. Private
# headers (detail/) are reachable from the root too: public headers include some of them
# for their members' types, so no include path can leave them out, and
# scripts/check-layers refuses them to other modules instead.
function(tolvenar_module)
  cmake_parse_arguments(M "" "NAME" "DEPS" ${ARGN})
  tolvenar_record_layer(${M_NAME} ${M_DEPS})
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
  tolvenar_record_layer(${T_NAME} ${T_DEPS})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_executable(${T_NAME} ${sources} "${PROJECT_SOURCE_DIR}/app/LeakSuppressions.cpp")
  target_compile_options(${T_NAME} PRIVATE ${TOLVENAR_WARNINGS})
  target_link_libraries(${T_NAME} PRIVATE ${T_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${T_NAME} DISCOVERY_TIMEOUT 60 TEST_PREFIX "${T_NAME}."
    PROPERTIES ENVIRONMENT "TOLVENAR_DATA_DIR=${PROJECT_SOURCE_DIR}/data")
endfunction()

# Puts a module into what the app and the benchmarks link.
function(tolvenar_link_into_app target)
  target_link_libraries(tolvenar_app_deps INTERFACE ${target})
endfunction()

# Writes every recorded target's folder and project DEPS to layers.txt in the build
# folder and registers scripts/check-layers over the tree as a test. Call it once all
# modules and tests are added.
function(tolvenar_layer_check)
  get_property(targets GLOBAL PROPERTY TOLVENAR_LAYER_TARGETS)
  get_property(table GLOBAL PROPERTY TOLVENAR_LAYER_FORBIDS)
  list(TRANSFORM table APPEND "\n")
  foreach(target IN LISTS targets)
    get_property(dir GLOBAL PROPERTY TOLVENAR_LAYER_DIR_${target})
    get_property(deps GLOBAL PROPERTY TOLVENAR_LAYER_DEPS_${target})
    set(line "target ${target} ${dir}")
    foreach(dep IN LISTS deps)
      get_property(dep_dir GLOBAL PROPERTY TOLVENAR_LAYER_DIR_${dep})
      if(dep_dir)
        string(APPEND line " ${dep_dir}")
      endif()
    endforeach()
    list(APPEND table "${line}\n")
  endforeach()
  list(JOIN table "" content)
  file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/layers.txt" CONTENT "${content}" @ONLY)
  add_test(NAME layers.check
           COMMAND bash "${PROJECT_SOURCE_DIR}/scripts/check-layers" "${PROJECT_SOURCE_DIR}"
                   "${PROJECT_BINARY_DIR}/layers.txt")
  add_test(NAME layers.self_test
           COMMAND ${CMAKE_COMMAND} "-DCHECK=${PROJECT_SOURCE_DIR}/scripts/check-layers"
                   "-DFIXTURE=${PROJECT_SOURCE_DIR}/tests/scripts/fixtures/layers"
                   -P "${PROJECT_SOURCE_DIR}/tests/scripts/RunCheckLayers.cmake")
endfunction()
