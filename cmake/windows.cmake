# tavorin.exe: the core, the Win32 platform layer and view, and the resources.
# One static, stripped GUI exe that runs on Windows 7 to 11 with nothing to
# install beside it.
enable_language(RC)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(TAV_WIN32_DEFINES UNICODE _UNICODE WINVER=0x0601 _WIN32_WINNT=0x0601)
# Small: every function in its own section, so the linker drops what is unused.
# The program has one thread (low-level hooks, too, run on it), so a local
# static needs no lock around its first use.
set(TAV_SIZE_FLAGS -ffunction-sections -fdata-sections -fno-threadsafe-statics)
# No run-time type information: controls say what they are (ControlType);
# the types of thrown exceptions keep what catching them needs.
list(APPEND TAV_SIZE_FLAGS -fno-rtti)

target_compile_definitions(tav_core PRIVATE ${TAV_WIN32_DEFINES})
target_compile_options(tav_core PRIVATE ${TAV_SIZE_FLAGS})

# The icons are drawn by a script, not kept as binary files.
set(TAV_ICON_DIR ${CMAKE_CURRENT_BINARY_DIR}/icons)
set(TAV_ICONS ${TAV_ICON_DIR}/program.ico ${TAV_ICON_DIR}/focus_on.ico ${TAV_ICON_DIR}/focus_off.ico)
add_custom_command(
  OUTPUT ${TAV_ICONS}
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/scripts/make_icons.py ${TAV_ICON_DIR}
  DEPENDS ${CMAKE_SOURCE_DIR}/scripts/make_icons.py
  COMMENT "Drawing the icons"
  VERBATIM)

set(TAV_RC ${CMAKE_SOURCE_DIR}/installer/tavorin.rc)
set_source_files_properties(${TAV_RC} PROPERTIES
  OBJECT_DEPENDS "${TAV_ICONS};${CMAKE_SOURCE_DIR}/installer/tavorin.manifest;${CMAKE_SOURCE_DIR}/src/platform/win32/win32_resources.h")

file(GLOB TAV_WIN32_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/win32/*.cpp)
add_executable(tavorin WIN32 ${CMAKE_SOURCE_DIR}/src/main_win32.cpp ${TAV_WIN32_SOURCES} ${TAV_RC} ${TAV_ICONS})
target_link_libraries(tavorin PRIVATE tav_core user32 gdi32 shell32 advapi32 comctl32 ole32 uuid wtsapi32)
set(TAV_EXE_CXX_OPTIONS ${TAV_WARNINGS} ${TAV_SIZE_FLAGS} -municode)
set(TAV_RC_INCLUDES ${TAV_ICON_DIR} ${CMAKE_SOURCE_DIR}/installer ${CMAKE_SOURCE_DIR}/src)
target_compile_definitions(tavorin PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:${TAV_WIN32_DEFINES}>")
target_compile_options(tavorin PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:${TAV_EXE_CXX_OPTIONS}>")
# windres finds the drawn icons and the manifest through its include path.
target_include_directories(tavorin PRIVATE "$<$<COMPILE_LANGUAGE:RC>:${TAV_RC_INCLUDES}>")
target_link_options(tavorin PRIVATE
  -municode -mwindows -static -static-libgcc -static-libstdc++ -s -Wl,--gc-sections)
# Optimised across files at link time: the core's many small handlers and the
# string and exception code they share are kept once (about 50 KB off the
# 32-bit exe).
set_property(TARGET tav_core tavorin PROPERTY INTERPROCEDURAL_OPTIMIZATION ON)
# In one partition: MinGW-w64 12's partitioned link-time pass dies with an
# internal error (binds_to_current_def_p) on ordinary code such as a growing
# vector of std::function; the exe is small enough to optimise as one unit.
target_link_options(tavorin PRIVATE -flto-partition=one)

# The help page is opened from the exe's folder, its pictures beside it
# (copied whenever one of them changes, relinked exe or not).
file(GLOB TAV_GUIDE_PICTURES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/installer/guide/*.png)
add_custom_target(tavorin_help
  COMMAND ${CMAKE_COMMAND} -E copy_if_different
          ${CMAKE_SOURCE_DIR}/installer/tavorin.htm ${CMAKE_CURRENT_BINARY_DIR}/tavorin.htm
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/guide
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${TAV_GUIDE_PICTURES} ${CMAKE_CURRENT_BINARY_DIR}/guide/
  VERBATIM)
add_dependencies(tavorin tavorin_help)

# The bare program the bench compares the exe with.
include(${CMAKE_SOURCE_DIR}/bench/floor.cmake)

# The platform contract on the real desktop, for both targets.
include(${CMAKE_SOURCE_DIR}/e2e/contract/contract.cmake OPTIONAL)

# The end-to-end driver runs in the 64-bit Wine prefix only.
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  include(${CMAKE_SOURCE_DIR}/e2e/driver.cmake OPTIONAL)
endif()
