# The layer pictures: background strips (share/pixora/Nimaz), foreground
# sheets (share/pixora/ForeGround) and side animation strips (the gallery
# folders), drawn by a generator at build time.
file(GLOB pixora_layergen_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/layergen/*.cpp
     ${CMAKE_CURRENT_LIST_DIR}/layergen/*.h)
add_executable(pixora-layergen ${pixora_layergen_sources})
target_link_libraries(pixora-layergen PRIVATE pixora_core)
set_target_properties(pixora-layergen PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/generators)

set(pixora_layers_stamp ${CMAKE_BINARY_DIR}/generators/layers.stamp)
add_custom_command(
  OUTPUT ${pixora_layers_stamp}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:pixora-layergen> ${PIXORA_SHARE_DIR} ${pixora_layers_stamp}
  DEPENDS pixora-layergen
  COMMENT "Layer pictures"
  VERBATIM)
add_custom_target(pixora_layers ALL DEPENDS ${pixora_layers_stamp})
