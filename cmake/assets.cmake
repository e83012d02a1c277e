# The art build: every assets/<owner>/sprites.txt and its SVGs become
#   ${CMAKE_BINARY_DIR}/assets/<owner>/*.png      one PNG per SVG (rsvg-convert, in parallel)
#   ${CMAKE_BINARY_DIR}/assets/atlas/<group>*     the owner's atlas pages and their index
#   ${CMAKE_BINARY_DIR}/assets/sprites.meta       size, sub-images, origin, shape of every sprite
#   ${CMAKE_BINARY_DIR}/assets/fonts/             the two fonts of the game
#   ${CMAKE_BINARY_DIR}/assets/<owner>/sounds.txt the owner's sound presets
# That folder is all the game reads at run time (see runtime/assets.h), and what
# the install puts in share/zorbling (see packaging/).
# A manifest line without its SVGs, a malformed line or SVG, or an SVG that no
# line names stops the build with the file and line.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(ZR_ASSET_SRC ${CMAKE_SOURCE_DIR}/assets)
set(ZR_ASSET_OUT ${CMAKE_BINARY_DIR}/assets)

# The QOI reference encoder (Debian's libqoi-dev, one header).
find_path(ZR_QOI_INCLUDE_DIR qoi.h REQUIRED)

# The host tool that checks manifests and packs atlases.
add_executable(zr_spritepack
  ${CMAKE_SOURCE_DIR}/runtime/tools/spritepack.cpp
  ${CMAKE_SOURCE_DIR}/runtime/sprite_format.cpp)
target_include_directories(zr_spritepack PRIVATE ${CMAKE_SOURCE_DIR})
target_include_directories(zr_spritepack SYSTEM PRIVATE ${ZR_QOI_INCLUDE_DIR})
target_link_libraries(zr_spritepack PRIVATE SDL2::SDL2 SDL2_image::SDL2_image)
set_target_properties(zr_spritepack PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Leak reports of a sanitised host tool must not fail the art build.
set(ZR_TOOL_ENV ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0)

file(GLOB_RECURSE ZR_MANIFESTS CONFIGURE_DEPENDS ${ZR_ASSET_SRC}/*/sprites.txt)
list(SORT ZR_MANIFESTS)

set(ZR_ATLAS_INDEXES "")
set(ZR_OWNER_METAS "")
foreach(manifest IN LISTS ZR_MANIFESTS)
  get_filename_component(owner_dir ${manifest} DIRECTORY)
  file(RELATIVE_PATH owner ${ZR_ASSET_SRC} ${owner_dir})
  string(REPLACE "/" "_" group ${owner})

  # The glob re-runs when an SVG is added or removed, so the list stays whole.
  file(GLOB svgs CONFIGURE_DEPENDS ${owner_dir}/*.svg)
  list(SORT svgs)
  set(pngs "")
  foreach(svg IN LISTS svgs)
    get_filename_component(stem ${svg} NAME_WE)
    set(png ${ZR_ASSET_OUT}/${owner}/${stem}.png)
    add_custom_command(
      OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${ZR_ASSET_OUT}/${owner}
      COMMAND ${RSVG_CONVERT} --format=png --output=${png} ${svg}
      DEPENDS ${svg}
      COMMENT "Rasterising ${owner}/${stem}.svg"
      VERBATIM)
    list(APPEND pngs ${png})
  endforeach()

  set(index ${ZR_ASSET_OUT}/atlas/${group}.atlas)
  set(meta ${ZR_ASSET_OUT}/meta/${group}.meta)
  add_custom_command(
    OUTPUT ${index} ${meta}
    COMMAND ${ZR_TOOL_ENV} $<TARGET_FILE:zr_spritepack> pack ${owner} ${manifest} ${owner_dir}
            ${ZR_ASSET_OUT}/${owner} ${ZR_ASSET_OUT}
    # The tool leaves unchanged files alone; touch them so make sees the step done.
    COMMAND ${CMAKE_COMMAND} -E touch_nocreate ${index} ${meta}
    DEPENDS ${manifest} ${svgs} ${pngs} zr_spritepack
    COMMENT "Checking and packing the sprites of assets/${owner}"
    VERBATIM)
  list(APPEND ZR_ATLAS_INDEXES ${index})
  list(APPEND ZR_OWNER_METAS ${meta})
endforeach()

set(ZR_SPRITE_META ${ZR_ASSET_OUT}/sprites.meta)
add_custom_command(
  OUTPUT ${ZR_SPRITE_META}
  COMMAND ${ZR_TOOL_ENV} $<TARGET_FILE:zr_spritepack> combine ${ZR_SPRITE_META} ${ZR_OWNER_METAS}
  COMMAND ${CMAKE_COMMAND} -E touch_nocreate ${ZR_SPRITE_META}
  DEPENDS ${ZR_OWNER_METAS} zr_spritepack
  COMMENT "Writing the sprite metadata"
  VERBATIM)

# Fonts: font0 (big bold digits) and fnt_name (labels).
find_file(ZR_FONT0_FILE Dosis-ExtraBold.otf PATHS /usr/share/fonts/opentype/dosis
          /usr/share/fonts/opentype /usr/share/fonts REQUIRED NO_DEFAULT_PATH)
find_file(ZR_FNT_NAME_FILE Lemonada-Bold.otf PATHS /usr/share/fonts/opentype/lemonada
          /usr/share/fonts/opentype /usr/share/fonts REQUIRED NO_DEFAULT_PATH)
set(ZR_FONTS ${ZR_ASSET_OUT}/fonts/font0.otf ${ZR_ASSET_OUT}/fonts/fnt_name.otf)
add_custom_command(
  OUTPUT ${ZR_FONTS}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ZR_ASSET_OUT}/fonts
  COMMAND ${CMAKE_COMMAND} -E copy ${ZR_FONT0_FILE} ${ZR_ASSET_OUT}/fonts/font0.otf
  COMMAND ${CMAKE_COMMAND} -E copy ${ZR_FNT_NAME_FILE} ${ZR_ASSET_OUT}/fonts/fnt_name.otf
  DEPENDS ${ZR_FONT0_FILE} ${ZR_FNT_NAME_FILE}
  COMMENT "Copying the fonts"
  VERBATIM)

# Sound presets: copied beside the pictures, so the data folder is complete.
file(GLOB_RECURSE ZR_SOUND_PRESETS CONFIGURE_DEPENDS ${ZR_ASSET_SRC}/*/sounds.txt)
list(SORT ZR_SOUND_PRESETS)
set(ZR_SOUND_COPIES "")
foreach(presets IN LISTS ZR_SOUND_PRESETS)
  file(RELATIVE_PATH rel ${ZR_ASSET_SRC} ${presets})
  add_custom_command(
    OUTPUT ${ZR_ASSET_OUT}/${rel}
    COMMAND ${CMAKE_COMMAND} -E copy ${presets} ${ZR_ASSET_OUT}/${rel}
    DEPENDS ${presets}
    COMMENT "Copying the sound presets of assets/${rel}"
    VERBATIM)
  list(APPEND ZR_SOUND_COPIES ${ZR_ASSET_OUT}/${rel})
endforeach()

add_custom_target(zr_assets ALL
  DEPENDS ${ZR_SPRITE_META} ${ZR_ATLAS_INDEXES} ${ZR_FONTS} ${ZR_SOUND_COPIES})
add_dependencies(zr_runtime zr_assets)
