# The browser build's libraries: SDL2, Bullet and FreeType built for WebAssembly by
# scripts/web-deps, and the header-only libraries from the same Debian packages as the
# desktop build, all under one prefix. The targets carry the desktop build's names, so
# the modules' CMakeLists are the same for both.
set(TOLVENAR_WEB_PREFIX "" CACHE PATH "the prefix scripts/web-deps prints")
if(NOT EXISTS "${TOLVENAR_WEB_PREFIX}/lib/cmake/SDL2")
  message(FATAL_ERROR "TOLVENAR_WEB_PREFIX does not hold the web libraries: build with scripts/web")
endif()
set(web "${TOLVENAR_WEB_PREFIX}")

# Emscripten's own SDL2 config means its port, a download: take ours.
set(SDL2_DIR "${web}/lib/cmake/SDL2" CACHE PATH "" FORCE)
list(APPEND CMAKE_FIND_ROOT_PATH "${web}")
find_package(SDL2 CONFIG REQUIRED)

function(tolvenar_web_target name)
  cmake_parse_arguments(W "" "" "INCLUDES;LIBS;DEFINES;LINK" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${name} SYSTEM INTERFACE "${web}/include" ${W_INCLUDES})
  target_link_libraries(${name} INTERFACE ${W_LIBS})
  target_compile_definitions(${name} INTERFACE ${W_DEFINES})
  target_link_options(${name} INTERFACE ${W_LINK})
endfunction()

# SDL2's config names its static library SDL2::SDL2 as well; the user include comes first,
# ahead of emscripten's SDL 1.2 headers.
target_include_directories(SDL2::SDL2-static SYSTEM INTERFACE "${web}/include" "${web}/include/SDL2")
tolvenar_web_target(PkgConfig::GLES LINK "-sMIN_WEBGL_VERSION=2" "-sMAX_WEBGL_VERSION=2")
tolvenar_web_target(PkgConfig::BULLET INCLUDES "${web}/include/bullet"
  LIBS "${web}/lib/libBulletDynamics.a" "${web}/lib/libBulletCollision.a" "${web}/lib/libLinearMath.a")
tolvenar_web_target(Freetype::Freetype INCLUDES "${web}/include/freetype2" LIBS "${web}/lib/libfreetype.a")
tolvenar_web_target(glm::glm)
tolvenar_web_target(nlohmann_json::nlohmann_json)
tolvenar_web_target(fmt::fmt DEFINES FMT_HEADER_ONLY)
tolvenar_web_target(spdlog::spdlog DEFINES SPDLOG_HEADER_ONLY SPDLOG_FMT_EXTERNAL LIBS fmt::fmt)
tolvenar_web_target(CLI11::CLI11)
# Downloads go through the browser's fetch.
tolvenar_web_target(CURL::libcurl LINK "-sFETCH=1")
# The web build runs on the browser's one thread.
tolvenar_web_target(Threads::Threads)

add_library(stb INTERFACE)
target_include_directories(stb SYSTEM INTERFACE "${web}/include/stb")

add_library(glm_config INTERFACE)
target_link_libraries(glm_config INTERFACE glm::glm)
target_compile_definitions(glm_config INTERFACE GLM_ENABLE_EXPERIMENTAL GLM_FORCE_XYZW_ONLY)

# Exceptions carry the data readers' errors; the browsers' native form is the smallest.
add_compile_options(-fwasm-exceptions)
# This compiler finds the coroutine types only in std::experimental and warns that it will
# stop; EM_ASM's script names its arguments $0, $1.
add_compile_options(-Wno-deprecated-experimental-coroutine -Wno-dollar-in-identifier-extension)
add_link_options(-fwasm-exceptions)
