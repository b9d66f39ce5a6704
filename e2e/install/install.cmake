# The installer end to end: the 64-bit installer is built from the exe under
# test (TAV_WIN64_DIR), then installed, used, updated and removed in a fresh
# Wine prefix and display of its own, apart from the other scenarios' prefix.
# Included by the host build when TAV_WIN64_DIR is given.
find_program(TAV_MAKENSIS makensis)
if(NOT TAV_MAKENSIS)
  message(WARNING "makensis not found (Debian package nsis): no installer tests")
  return()
endif()

get_filename_component(TAV_INSTALL_ROOT ${CMAKE_CURRENT_LIST_DIR}/../.. ABSOLUTE)
set(TAV_INSTALL_WORK ${CMAKE_BINARY_DIR}/e2e-install)
file(MAKE_DIRECTORY ${TAV_INSTALL_WORK})
set(TAV_INSTALL_SETUP ${TAV_INSTALL_WORK}/tavorin-setup.exe)
set(TAV_INSTALL_RUN bash ${TAV_INSTALL_ROOT}/e2e/run.sh)
set(TAV_INSTALL_ENV
  TAV_E2E_WORK=${TAV_INSTALL_WORK} TAV_WIN64_DIR=${TAV_WIN64_DIR} TAV_SETUP=${TAV_INSTALL_SETUP})
# The same lock as the other scenarios: one Wine desktop at work at a time.
set(TAV_INSTALL_PROPERTIES RESOURCE_LOCK wine LABELS e2e)

add_test(NAME e2e_install_build
  COMMAND ${CMAKE_COMMAND} -E chdir ${TAV_INSTALL_ROOT}/installer
          ${TAV_MAKENSIS} -V2 -DARCH=win64 -DVERSION=${PROJECT_VERSION} -DBUILDDIR=${TAV_WIN64_DIR}
          -DOUTFILE=${TAV_INSTALL_SETUP} tavorin.nsi)
add_test(NAME e2e_install_prefix COMMAND ${TAV_INSTALL_RUN} setup)
add_test(NAME e2e_install_cleanup COMMAND ${TAV_INSTALL_RUN} cleanup)
set_tests_properties(e2e_install_build PROPERTIES FIXTURES_SETUP tav_install LABELS e2e TIMEOUT 60)
set_tests_properties(e2e_install_prefix PROPERTIES FIXTURES_SETUP tav_install ${TAV_INSTALL_PROPERTIES} TIMEOUT 120
  ENVIRONMENT "${TAV_INSTALL_ENV}")
set_tests_properties(e2e_install_cleanup PROPERTIES FIXTURES_CLEANUP tav_install ${TAV_INSTALL_PROPERTIES} TIMEOUT 60
  ENVIRONMENT "${TAV_INSTALL_ENV}")

# In this order: the first one finds the prefix as setup made it.
set(TAV_INSTALL_BEFORE "")
foreach(scenario install_files install_logon_one_instance install_update_uninstall)
  add_test(NAME e2e_${scenario} COMMAND ${TAV_INSTALL_RUN} scenario ${CMAKE_CURRENT_LIST_DIR}/${scenario}.sh)
  set_tests_properties(e2e_${scenario} PROPERTIES
    FIXTURES_REQUIRED tav_install ${TAV_INSTALL_PROPERTIES} TIMEOUT 180
    ENVIRONMENT "${TAV_INSTALL_ENV}" DEPENDS "${TAV_INSTALL_BEFORE}")
  set(TAV_INSTALL_BEFORE e2e_${scenario})
endforeach()
