# The game layer: shell, screens, kit and games compile against runtime/api.h
# and the standard library only. SDL and Box2D are private to zr_runtime, but
# their headers would still be found in /usr/include (<SDL2/SDL.h>,
# <box2d/box2d.h>), so the game layer's include path starts with a folder in
# which every SDL and Box2D header is a stand-in that stops the build.

set(ZR_BLOCKED_INCLUDES ${CMAKE_BINARY_DIR}/blocked_includes)

function(zr_block_headers dir)  # prefixes...: the names to block, "" for bare ones
  file(GLOB headers RELATIVE ${dir} ${dir}/*.h)
  foreach(h IN LISTS headers)
    foreach(prefix IN LISTS ARGN)
      set(name "${prefix}${h}")
      file(CONFIGURE OUTPUT ${ZR_BLOCKED_INCLUDES}/${name} CONTENT
        "#error \"<${name}>: SDL and Box2D belong to runtime/; games, kit, screens and shell include runtime/api.h\"\n")
    endforeach()
  endforeach()
endfunction()

get_target_property(ZR_SDL_DIRS SDL2::SDL2 INTERFACE_INCLUDE_DIRECTORIES)
foreach(dir IN LISTS ZR_SDL_DIRS)
  get_filename_component(folder ${dir} NAME)
  zr_block_headers(${dir} "" "${folder}/")
endforeach()
get_target_property(ZR_BOX2D_DIRS box2d::box2d INTERFACE_INCLUDE_DIRECTORIES)
foreach(dir IN LISTS ZR_BOX2D_DIRS)
  if(EXISTS ${dir}/box2d)
    zr_block_headers(${dir}/box2d "box2d/")
  endif()
endforeach()
if(NOT EXISTS ${ZR_BLOCKED_INCLUDES}/SDL.h OR NOT EXISTS ${ZR_BLOCKED_INCLUDES}/box2d/box2d.h)
  message(FATAL_ERROR "layers.cmake: SDL's or Box2D's headers not found in their include folders")
endif()

function(zr_game_layer target)
  target_link_libraries(${target} PUBLIC zr_runtime)
  target_include_directories(${target} BEFORE PRIVATE ${ZR_BLOCKED_INCLUDES})
endfunction()

# Probes of the layer, built by the LayerProbes test only: clean.cpp builds,
# each of the others fails with its own message.
set(ZR_LAYER_PROBES
  "clean:"
  "sdl:SDL and Box2D belong to runtime/"
  "sdl_folder:SDL and Box2D belong to runtime/"
  "box2d:SDL and Box2D belong to runtime/"
  "entity_base:the declared base type is not"
  "query_base:not an entity type")
foreach(p IN LISTS ZR_LAYER_PROBES)
  string(REGEX REPLACE ":.*" "" name "${p}")
  add_library(zr_probe_${name} OBJECT EXCLUDE_FROM_ALL
    ${CMAKE_SOURCE_DIR}/tests/build_probes/${name}.cpp)
  zr_game_layer(zr_probe_${name})
endforeach()
