# tavorin-floor.exe: the bare Win32 program scripts/bench measures tavorin.exe
# against, linked the same way. Included from cmake/windows.cmake.
add_executable(tavorin_floor WIN32 ${CMAKE_CURRENT_LIST_DIR}/floor_win32.cpp ${CMAKE_CURRENT_LIST_DIR}/floor.rc)
# windres finds the program's manifest through its include path.
target_include_directories(tavorin_floor PRIVATE "$<$<COMPILE_LANGUAGE:RC>:${CMAKE_SOURCE_DIR}/installer>")
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/floor.rc PROPERTIES
  OBJECT_DEPENDS ${CMAKE_SOURCE_DIR}/installer/tavorin.manifest)
set_target_properties(tavorin_floor PROPERTIES OUTPUT_NAME tavorin-floor)
target_compile_definitions(tavorin_floor PRIVATE UNICODE _UNICODE WINVER=0x0601 _WIN32_WINNT=0x0601)
target_compile_options(tavorin_floor PRIVATE ${TAV_WARNINGS} -municode)
target_link_options(tavorin_floor PRIVATE -municode -mwindows -static -static-libgcc -static-libstdc++ -s)
target_link_libraries(tavorin_floor PRIVATE user32)
