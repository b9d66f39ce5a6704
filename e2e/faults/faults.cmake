# Fault scenarios of the real tavorin.exe under Wine: one ctest test per file
# in e2e/faults/scenarios, run by e2e/run.sh on the display and prefix of the
# e2e_wine fixture (include this after e2e/e2e.cmake), one at a time.
# Their helper tavorin-faults.exe is a Windows program; it is built here, in
# the host tree, with the MinGW-w64 compiler the 64-bit build uses.
set(TAV_FAULTS_DIR ${CMAKE_CURRENT_LIST_DIR})
find_program(TAV_FAULTS_MINGW_CXX NAMES x86_64-w64-mingw32-g++-win32)
if(NOT TAV_FAULTS_MINGW_CXX)
  message(WARNING "no x86_64-w64-mingw32-g++: the fault scenarios are left out")
  return()
endif()

set(TAV_FAULTS_HELPER ${CMAKE_BINARY_DIR}/tavorin-faults.exe)
set(TAV_FAULTS_HELPER_SOURCES ${TAV_FAULTS_DIR}/helper/faults_helper.cpp)
add_custom_command(
  OUTPUT ${TAV_FAULTS_HELPER}
  COMMAND ${TAV_FAULTS_MINGW_CXX} -std=c++20 -O2 -Wall -Wextra -Wpedantic -Wshadow -Wconversion
          -DUNICODE -D_UNICODE -DWINVER=0x0601 -D_WIN32_WINNT=0x0601
          ${TAV_FAULTS_HELPER_SOURCES} -o ${TAV_FAULTS_HELPER}
          -static -static-libgcc -static-libstdc++ -s -luser32 -lgdi32 -ladvapi32 -lshell32
  DEPENDS ${TAV_FAULTS_HELPER_SOURCES}
  COMMENT "Building tavorin-faults.exe"
  VERBATIM)
add_custom_target(tavorin_faults ALL DEPENDS ${TAV_FAULTS_HELPER})

set(TAV_FAULTS_ENV
  "TAV_E2E_WORK=${CMAKE_BINARY_DIR}/e2e"
  "TAV_WIN64_DIR=${TAV_WIN64_DIR}"
  "TAV_WIN32_DIR=${TAV_WIN32_DIR}"
  "TAV_FAULTS_HELPER=${TAV_FAULTS_HELPER}")

file(GLOB TAV_FAULTS_SCENARIOS CONFIGURE_DEPENDS ${TAV_FAULTS_DIR}/scenarios/*.sh)
foreach(scenario IN LISTS TAV_FAULTS_SCENARIOS)
  get_filename_component(name ${scenario} NAME_WE)
  add_test(NAME e2e_${name} COMMAND bash ${CMAKE_SOURCE_DIR}/e2e/run.sh scenario ${scenario})
  # The runner ends a scenario after 150 s; ctest's own limit only catches a stuck runner.
  set_tests_properties(e2e_${name} PROPERTIES
    LABELS e2e
    FIXTURES_REQUIRED e2e_wine
    RESOURCE_LOCK wine
    TIMEOUT 200
    ENVIRONMENT "${TAV_FAULTS_ENV}")
endforeach()
