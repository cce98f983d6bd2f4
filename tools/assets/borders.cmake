# The templates of the eleven graphic border designs, drawn at build time:
# share/pixora/FrameFix/01.bmp .. 11.bmp (white transparent, black dark, red lit).
add_executable(pixora-bordergen ${CMAKE_CURRENT_LIST_DIR}/bordergen.cpp)
target_link_libraries(pixora-bordergen PRIVATE pixora_core)
set_target_properties(pixora-bordergen PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/generators)

set(pixora_border_dir ${PIXORA_SHARE_DIR}/FrameFix)
set(pixora_border_files)
foreach(n 01 02 03 04 05 06 07 08 09 10 11)
  list(APPEND pixora_border_files ${pixora_border_dir}/${n}.bmp)
endforeach()
add_custom_command(
  OUTPUT ${pixora_border_files}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:pixora-bordergen> ${pixora_border_dir}
  DEPENDS pixora-bordergen
  COMMENT "Graphic border templates"
  VERBATIM)
add_custom_target(pixora_border_templates ALL DEPENDS ${pixora_border_files})
