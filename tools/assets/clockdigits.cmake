# The four clock styles: 86 digit, name and sheet pictures each, drawn from
# installed fonts into share/pixora/Clock/StyleN/NN.png.
add_executable(pixora-clockgen ${CMAKE_CURRENT_LIST_DIR}/clockgen.cpp)
target_link_libraries(pixora-clockgen PRIVATE pixora_core)
set_target_properties(pixora-clockgen PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/generators)

set(pixora_clock_dir ${PIXORA_SHARE_DIR}/Clock)
set(pixora_clock_stamp ${pixora_clock_dir}/styles.stamp)
add_custom_command(
  OUTPUT ${pixora_clock_stamp}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:pixora-clockgen> ${pixora_clock_dir}
  COMMAND ${CMAKE_COMMAND} -E touch ${pixora_clock_stamp}
  DEPENDS pixora-clockgen
  COMMENT "Clock styles"
  VERBATIM)
add_custom_target(pixora_clock_styles ALL DEPENDS ${pixora_clock_stamp})
