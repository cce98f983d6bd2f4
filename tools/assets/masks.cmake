# The nine mask strips of the page changes, drawn at build time into
# share/pixora/Masks.
add_executable(pixora-maskgen ${CMAKE_CURRENT_LIST_DIR}/maskgen.cpp)
target_link_libraries(pixora-maskgen PRIVATE pixora_core)
set_target_properties(pixora-maskgen PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/generators)

set(pixora_mask_dir ${PIXORA_SHARE_DIR}/Masks)
set(pixora_mask_files)
foreach(name "Hand" "Muose" "Line ON" "Lne Off" "Start" "Podri 01 ON" "Podri 01 Off" "Podri 2" "Galb")
  list(APPEND pixora_mask_files "${pixora_mask_dir}/${name}.png")
endforeach()
add_custom_command(
  OUTPUT ${pixora_mask_files}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:pixora-maskgen> ${pixora_mask_dir}
  DEPENDS pixora-maskgen
  COMMENT "Mask strips of the page changes"
  VERBATIM)
add_custom_target(pixora_masks ALL DEPENDS ${pixora_mask_files})
