# The city list: clock/data/cities.csv becomes share/pixora/Backgrund/Mosque.Dll.
add_executable(pixora-citygen ${CMAKE_CURRENT_LIST_DIR}/citygen.cpp)
target_link_libraries(pixora-citygen PRIVATE pixora_core)
set_target_properties(pixora-citygen PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/generators)

set(pixora_city_csv ${CMAKE_SOURCE_DIR}/clock/data/cities.csv)
set(pixora_city_file ${PIXORA_SHARE_DIR}/Backgrund/Mosque.Dll)
add_custom_command(
  OUTPUT ${pixora_city_file}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:pixora-citygen> ${pixora_city_csv} ${pixora_city_file}
  DEPENDS pixora-citygen ${pixora_city_csv}
  COMMENT "City list"
  VERBATIM)
add_custom_target(pixora_cities ALL DEPENDS ${pixora_city_file})
