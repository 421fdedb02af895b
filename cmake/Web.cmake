# The browser build (emcmake): the libraries come from MORVANE_WEB_PREFIX, which scripts/web fills
# from Debian's source packages, under the same target names the native build finds.
set(MORVANE_WEB_PREFIX "" CACHE PATH "Libraries built for the web by scripts/web")
set(MORVANE_WEB_OUTPUT "${CMAKE_BINARY_DIR}/page" CACHE PATH "Where the page's files go")
if(NOT EXISTS "${MORVANE_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "MORVANE_WEB_PREFIX (${MORVANE_WEB_PREFIX}) has no web libraries: run scripts/web")
endif()

function(morvane_web_library name)
  cmake_parse_arguments(ARG "" "" "INCLUDES;LIBS;OPTIONS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set(_libs)
  foreach(lib ${ARG_LIBS})
    list(APPEND _libs "${MORVANE_WEB_PREFIX}/lib/lib${lib}.a")
  endforeach()
  set_target_properties(${name} PROPERTIES INTERFACE_LINK_LIBRARIES "${_libs};${ARG_OPTIONS}")
  if(ARG_INCLUDES)
    # System includes: their warnings are not ours to fix.
    set_target_properties(${name} PROPERTIES INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${ARG_INCLUDES}"
                                             INTERFACE_INCLUDE_DIRECTORIES "${ARG_INCLUDES}")
  endif()
endfunction()

set(_inc "${MORVANE_WEB_PREFIX}/include")
morvane_web_library(SQLite::SQLite3 INCLUDES ${_inc} LIBS sqlite3)
morvane_web_library(nlohmann_json::nlohmann_json INCLUDES ${_inc})
morvane_web_library(PkgConfig::STB INCLUDES ${_inc} LIBS stb)
morvane_web_library(Threads::Threads)
morvane_web_library(PkgConfig::BULLET INCLUDES ${_inc}/bullet
                    LIBS BulletSoftBody BulletDynamics BulletCollision LinearMath)
morvane_web_library(SDL2::SDL2 INCLUDES ${_inc} LIBS SDL2)
morvane_web_library(OpenGL::OpenGL OPTIONS -sMAX_WEBGL_VERSION=2 -sMIN_WEBGL_VERSION=2)
morvane_web_library(PkgConfig::IMGUI INCLUDES ${_inc}/imgui LIBS imgui)

# libc++ 13: <coroutine> through its experimental header, floating-point charconv from the C library;
# the routines' symmetric transfer needs tail calls, and the game uses exceptions: WebAssembly's own,
# which every browser with WebGL2 and tail calls has, and which cost a fraction of the code that the
# toolchain's JavaScript-based ones add around every call that may throw.
# Only those required tail calls are made: this toolchain's optimiser also turns plain calls that
# pass a struct by value (a Color, a Vector3) into tail calls, whose copy of the struct sits in the
# caller's released stack frame and is overwritten before the callee reads it (every Unlit
# material came out black, so dice faces and cell letters were black squares).
add_compile_options(-fwasm-exceptions -mtail-call -fno-optimize-sibling-calls
                    "SHELL:-include ${PROJECT_SOURCE_DIR}/web/Libcxx13Compat.h")
# Options meant for g++ (see the native build) are no fault here.
add_compile_options(-Wno-unknown-warning-option -Wno-deprecated-experimental-coroutine)
include_directories(BEFORE SYSTEM ${PROJECT_SOURCE_DIR}/web/include)
add_link_options(-fwasm-exceptions -mtail-call)
# Link-time optimisation over the game's own code (the libraries stay as built): 12 KB less with
# gzip. The sibling-call switch above is kept per function in the bitcode, so the link honours it.
add_compile_options(-flto)
add_link_options(-flto)

# The page: the linker writes the engine's .js, .wasm and the packed assets and font into the link
# folder; web/package.mjs turns them into the served page (hashed names, index.html, service worker,
# manifest, icons, precompressed copies) in MORVANE_WEB_OUTPUT.
function(morvane_web_page target)
  set(_link "${CMAKE_BINARY_DIR}/link")
  # The font with only the glyphs that the sources and content can show (web/subset-font.py).
  set(_font "${CMAKE_BINARY_DIR}/font/DejaVuSans.ttf")
  file(GLOB_RECURSE _texts CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h
       ${PROJECT_SOURCE_DIR}/assets/*.json)
  add_custom_command(OUTPUT ${_font}
    COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/web/subset-font.py
            /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf ${_font} ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/assets
    DEPENDS ${PROJECT_SOURCE_DIR}/web/subset-font.py ${_texts} VERBATIM)
  add_custom_target(${target}_font DEPENDS ${_font})
  add_dependencies(${target} ${target}_font)

  # The assets as the game reads them: JSON and PNG only (notes such as assets/README.md stay out),
  # JSON without the whitespace between its tokens (web/stage-assets.mjs).
  set(_stage "${CMAKE_BINARY_DIR}/assets-stage")
  file(GLOB_RECURSE _assets CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/assets-stage.stamp
    COMMAND node ${PROJECT_SOURCE_DIR}/web/stage-assets.mjs ${PROJECT_SOURCE_DIR}/assets ${_stage}
    COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/assets-stage.stamp
    DEPENDS ${PROJECT_SOURCE_DIR}/web/stage-assets.mjs ${_assets} VERBATIM)
  add_custom_target(${target}_assets DEPENDS ${CMAKE_BINARY_DIR}/assets-stage.stamp)
  add_dependencies(${target} ${target}_assets)

  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${_link}" SUFFIX ".js")
  # -Oz for the link's wasm-opt pass: 6 KB less with gzip than -Os, the same frame times.
  target_link_options(${target} PRIVATE -Oz
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sTOTAL_STACK=1MB -sENVIRONMENT=web
    -sEXPORTED_FUNCTIONS=[_main] -lidbfs.js
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_SOURCE_DIR}/web/library_funcs.json
    --js-library ${PROJECT_SOURCE_DIR}/web/library.js
    "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/web/store-schedule.js" "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/web/pre.js"
    "SHELL:--preload-file ${_stage}@/assets"
    "SHELL:--preload-file ${_font}@/fonts/DejaVuSans.ttf")
  # The packed files are written by the link: a changed asset links again.
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${CMAKE_BINARY_DIR}/assets-stage.stamp
               ${PROJECT_SOURCE_DIR}/web/pre.js
               ${PROJECT_SOURCE_DIR}/web/store-schedule.js ${PROJECT_SOURCE_DIR}/web/library.js
               ${PROJECT_SOURCE_DIR}/web/library_funcs.json ${_font})
  # Packed again after each link and after a change to one of the page's own files.
  set(_page_files ${PROJECT_SOURCE_DIR}/web/index.html ${PROJECT_SOURCE_DIR}/web/sw.js
      ${PROJECT_SOURCE_DIR}/web/manifest.webmanifest ${PROJECT_SOURCE_DIR}/web/package.mjs
      ${PROJECT_SOURCE_DIR}/web/icons.mjs ${PROJECT_SOURCE_DIR}/web/png.mjs)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/page.stamp
    COMMAND node ${PROJECT_SOURCE_DIR}/web/package.mjs ${_link} ${MORVANE_WEB_OUTPUT}
    COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/page.stamp
    DEPENDS ${target} ${_page_files} VERBATIM)
  add_custom_target(${target}_page ALL DEPENDS ${CMAKE_BINARY_DIR}/page.stamp)
endfunction()
