# tavorin-e2e.exe: the end-to-end driver that acts as the user and as other
# applications against tavorin.exe under Wine. It learns the control and menu
# ids from the same layout table the program is built from.
add_executable(tavorin_e2e
  ${CMAKE_CURRENT_LIST_DIR}/driver/main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/driver/util.cpp
  ${CMAKE_CURRENT_LIST_DIR}/driver/windows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/driver/registry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/driver/conditions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/driver/actions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/driver/motion.cpp
  ${CMAKE_CURRENT_LIST_DIR}/driver/server.cpp
  ${CMAKE_CURRENT_LIST_DIR}/driver/wine_programs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/driver/mouse_watch.cpp
  ${CMAKE_SOURCE_DIR}/src/app/layout.cpp
  ${CMAKE_SOURCE_DIR}/src/app/options_layout.cpp)
set_target_properties(tavorin_e2e PROPERTIES
  OUTPUT_NAME tavorin-e2e
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
target_include_directories(tavorin_e2e PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_compile_definitions(tavorin_e2e PRIVATE UNICODE _UNICODE WINVER=0x0601 _WIN32_WINNT=0x0601 NOMINMAX)
target_compile_options(tavorin_e2e PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
target_link_options(tavorin_e2e PRIVATE -static -static-libgcc -static-libstdc++ -s)
target_link_libraries(tavorin_e2e PRIVATE user32 gdi32 advapi32 shell32)
