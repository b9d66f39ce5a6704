# tavorin-contract.exe: the platform contract's cases (tests/contract, which
# the unit tests run against the simulated desktop) against the program's own
# Win32 layer, for the end-to-end test that runs it under Wine. A console
# program, built beside tavorin.exe for each Windows target.
add_executable(tavorin_contract
  ${CMAKE_CURRENT_LIST_DIR}/main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/win32_contract_desk.cpp
  ${CMAKE_SOURCE_DIR}/tests/contract/contract_cases.cpp
  ${TAV_WIN32_SOURCES})
set_target_properties(tavorin_contract PROPERTIES
  OUTPUT_NAME tavorin-contract
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
target_include_directories(tavorin_contract PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
target_compile_definitions(tavorin_contract PRIVATE ${TAV_WIN32_DEFINES})
target_compile_options(tavorin_contract PRIVATE ${TAV_WARNINGS} ${TAV_SIZE_FLAGS})
target_link_options(tavorin_contract PRIVATE -static -static-libgcc -static-libstdc++ -s -Wl,--gc-sections)
target_link_libraries(tavorin_contract PRIVATE tav_core user32 gdi32 shell32 advapi32 comctl32 ole32 uuid wtsapi32)
# The core is optimised at link time (windows.cmake): so is whatever links it.
set_property(TARGET tavorin_contract PROPERTY INTERPROCEDURAL_OPTIMIZATION ON)
target_link_options(tavorin_contract PRIVATE -flto-partition=one)
