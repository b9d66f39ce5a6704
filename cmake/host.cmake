# Linux: the core, the simulated desktop, and their unit tests.
enable_testing()
find_package(GTest REQUIRED)
include(GoogleTest)

file(GLOB TAV_FAKE_SOURCES CONFIGURE_DEPENDS src/platform/fake/*.cpp)
add_library(tav_fake STATIC ${TAV_FAKE_SOURCES})
target_link_libraries(tav_fake PUBLIC tav_core)
target_compile_options(tav_fake PRIVATE ${TAV_WARNINGS})

file(GLOB TAV_TEST_SOURCES CONFIGURE_DEPENDS tests/*.cpp)
# The platform contract: its cases and the simulated desk they run on here
# (the real desk runs them in tavorin-contract.exe).
file(GLOB TAV_CONTRACT_TEST_SOURCES CONFIGURE_DEPENDS tests/contract/*.cpp)
add_executable(tav_tests ${TAV_TEST_SOURCES} ${TAV_CONTRACT_TEST_SOURCES})
target_include_directories(tav_tests PRIVATE tests)
target_link_libraries(tav_tests PRIVATE tav_fake GTest::gtest GTest::gtest_main)
gtest_discover_tests(tav_tests DISCOVERY_TIMEOUT 60)

include(${CMAKE_SOURCE_DIR}/bench/bench.cmake)
include(${CMAKE_SOURCE_DIR}/cmake/release_checks.cmake)

# End-to-end tests of the real exe under Wine, when its build is given.
if(TAV_WIN64_DIR)
  include(${CMAKE_SOURCE_DIR}/e2e/e2e.cmake OPTIONAL)
  include(${CMAKE_SOURCE_DIR}/e2e/install/install.cmake OPTIONAL)
  include(${CMAKE_SOURCE_DIR}/e2e/faults/faults.cmake OPTIONAL)
endif()
