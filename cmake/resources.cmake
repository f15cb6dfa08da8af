# Copies the committed content (data/, fonts) into the resource folder and runs the
# placeholder art generator there; generated files are never committed.
file(GLOB_RECURSE QUIL_DATA_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*)
set(QUIL_RES_STAMP ${CMAKE_BINARY_DIR}/res.stamp)
add_custom_command(OUTPUT ${QUIL_RES_STAMP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QUIL_RESOURCE_DIR}/data ${QUIL_RESOURCE_DIR}/assets
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/data ${QUIL_RESOURCE_DIR}/data
  COMMAND ${CMAKE_COMMAND} -E touch ${QUIL_RES_STAMP}
  DEPENDS ${QUIL_DATA_FILES}
  COMMENT "Packaging resources")
add_custom_target(quil_resources DEPENDS ${QUIL_RES_STAMP})
