# Copies the committed content (data/, fonts) into the resource folder and runs the
# placeholder art generator there; generated files are never committed.
file(GLOB_RECURSE QUIL_DATA_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*)

# Fonts that cover Vietnamese, shipped under the names the style kit looks for. DejaVu comes
# first because it also has the arrows and the ◆ ▸ marks the interface writes; Noto (no
# arrows) stands in when it is missing. CJK text falls back through fontconfig at run time.
set(QUIL_FONT_REGULAR /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf CACHE FILEPATH "Regular UI font")
set(QUIL_FONT_BOLD /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf CACHE FILEPATH "Bold UI font")
if(NOT EXISTS ${QUIL_FONT_REGULAR})
  set(QUIL_FONT_REGULAR /usr/share/fonts/truetype/noto/NotoSans-Regular.ttf)
endif()
if(NOT EXISTS ${QUIL_FONT_BOLD})
  set(QUIL_FONT_BOLD /usr/share/fonts/truetype/noto/NotoSans-Bold.ttf)
endif()
set(QUIL_FONT_DIR ${QUIL_RESOURCE_DIR}/assets/fonts)

# Packaging setting: the start-up splash picture, relative to the resource folder.
set(QUIL_BOOT_SPLASH "assets/boot_splash.png" CACHE STRING "Start-up splash picture")
target_compile_definitions(quil_game PUBLIC QUIL_BOOT_SPLASH="${QUIL_BOOT_SPLASH}")

set(QUIL_RES_STAMP ${CMAKE_BINARY_DIR}/res.stamp)
add_custom_command(OUTPUT ${QUIL_RES_STAMP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QUIL_RESOURCE_DIR}/data ${QUIL_FONT_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/data ${QUIL_RESOURCE_DIR}/data
  COMMAND ${CMAKE_COMMAND} -E copy ${QUIL_FONT_REGULAR} ${QUIL_FONT_DIR}/BeVietnamPro-Regular.ttf
  COMMAND ${CMAKE_COMMAND} -E copy ${QUIL_FONT_BOLD} ${QUIL_FONT_DIR}/BeVietnamPro-Bold.ttf
  COMMAND ${CMAKE_COMMAND} -E touch ${QUIL_RES_STAMP}
  DEPENDS ${QUIL_DATA_FILES} ${QUIL_FONT_REGULAR} ${QUIL_FONT_BOLD}
  COMMENT "Packaging resources")

# The placeholder generator is a build tool, so it may use SDL directly.
file(GLOB QUIL_ASSETGEN_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/assetgen/*.cpp)
add_executable(quil_assetgen ${QUIL_ASSETGEN_SOURCES})
target_link_libraries(quil_assetgen PRIVATE PkgConfig::SDL2 nlohmann_json::nlohmann_json)
# The manifest is written last, so its presence means a complete run.
set(QUIL_ASSETS_STAMP ${QUIL_RESOURCE_DIR}/assets/td/manifest.json)
add_custom_command(OUTPUT ${QUIL_ASSETS_STAMP}
  COMMAND quil_assetgen ${QUIL_RESOURCE_DIR}/assets
  DEPENDS quil_assetgen
  COMMENT "Generating placeholder art and sounds")

add_custom_target(quil_resources DEPENDS ${QUIL_RES_STAMP} ${QUIL_ASSETS_STAMP})
