# The checks of the Windows build under wine, on Debian (included by cmake/windows.cmake).
#
# The unit tests run in one wine prefix in the build folder, which the test wine_prefix makes
# first and wine_end ends last (the fixture "wine"). The end-to-end check and the installer's
# each make a prefix of their own in their temporary folder.
set(SPECTRA_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine)
add_test(NAME wine_prefix
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/wine-prefix ${SPECTRA_WINE_PREFIX})
set_tests_properties(wine_prefix PROPERTIES FIXTURES_SETUP wine TIMEOUT 120)
add_test(NAME wine_end
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/wine-prefix --end ${SPECTRA_WINE_PREFIX})
set_tests_properties(wine_end PROPERTIES FIXTURES_CLEANUP wine TIMEOUT 60)

# The Debian build's program, whose screenshots the Windows program's must match, and whose
# spectra_places beside it tells both checks where the controls are.
set(SPECTRA_DEBIAN_PROGRAM ${CMAKE_SOURCE_DIR}/build/spectra
    CACHE FILEPATH "The Debian build's program that the end-to-end check under wine compares with")
add_test(NAME e2e_wine
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/e2e_wine.sh $<TARGET_FILE:spectra>
        ${SPECTRA_DEBIAN_PROGRAM})
set_tests_properties(e2e_wine PROPERTIES TIMEOUT 300 LABELS "e2e;windows" RESOURCE_LOCK x_server)

# The installer that `cpack` made in the build folder (scripts/build-windows makes it).
add_test(NAME installer_wine
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/installer_wine.sh
        ${CMAKE_BINARY_DIR}/spectra-${PROJECT_VERSION}-setup.exe ${SPECTRA_DEBIAN_PROGRAM})
set_tests_properties(installer_wine PROPERTIES TIMEOUT 300 LABELS "install;windows"
    RESOURCE_LOCK x_server)
