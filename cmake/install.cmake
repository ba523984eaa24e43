# Where `cmake --install` puts the program and its desktop integration, and the Debian package
# that CPack makes of the same files.
include(GNUInstallDirs)

set(SPECTRA_APP_ID org.example.spectra)
set(SPECTRA_ICON_SIZES 16 32 48 64 128 256)

install(TARGETS spectra RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/spectra.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${SPECTRA_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN LISTS SPECTRA_ICON_SIZES)
    install(FILES ${CMAKE_SOURCE_DIR}/assets/icon${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME spectra.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME spectra)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Spectra team")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Спектры излучения и поглощения газов: модель спектроскопа")
set(CPACK_PACKAGE_DESCRIPTION
    "Модель спектроскопа для уроков физики: спектры газов, измерение длины волны, смеси газов.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_NAME spectra)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Spectra team <spectra@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Named by hand rather than by dpkg-shlibdeps, so that building the package needs no dpkg-dev.
# Qt's libraries do not bring the platform plugins (without qt6-qpa-plugins the program cannot
# open a window) nor the font the windows are laid out for.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6widgets6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6core6 (>= 6.4), qt6-qpa-plugins, \
fonts-liberation2, libstdc++6, libgcc-s1, libc6")
# On a Wayland desktop the program runs through XWayland, where the desktop puts its windows where
# it asks; GNOME and KDE bring XWayland with them, other compositors only recommend it. Natively
# (qt6-wayland) it runs only where there is no X server at all, and the compositor then places
# its windows itself.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xwayland")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-wayland")
include(CPack)

if(SPECTRA_BUILD_TESTS)
    add_test(NAME install_test
        COMMAND bash ${CMAKE_SOURCE_DIR}/tests/install/install_test.sh ${CMAKE_BINARY_DIR}
            ${CMAKE_SOURCE_DIR})
    set_tests_properties(install_test PROPERTIES TIMEOUT 300 LABELS install)
endif()
