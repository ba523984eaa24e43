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
# What the program needs at run time, by the packages that hold it on the system it is built on,
# as dpkg knows them: Qt's libraries (Debian 12 calls the core one libqt6core6, Debian 13
# libqt6core6t64), the X platform plugin without which the program opens no window (in libqt6gui6
# on both) and the font the windows are laid out for (fonts-liberation2 on 12, fonts-liberation on
# 13). Asked of dpkg-query rather than dpkg-shlibdeps, so that building the package needs no
# dpkg-dev. A program built against one Qt runs on that version and later ones only, so Qt's
# libraries must be at least the version built against.
# spectra_package_of(FILE FALLBACK VAR): VAR is the package that holds FILE, or FALLBACK (the
# Debian 12 name) where dpkg does not know the file, or there is no dpkg.
function(spectra_package_of file fallback var)
    set(package ${fallback})
    find_program(SPECTRA_DPKG_QUERY dpkg-query)
    if(SPECTRA_DPKG_QUERY AND file)
        # "libqt6core6t64:amd64: /usr/lib/x86_64-linux-gnu/libQt6Core.so.6.8.2"
        execute_process(COMMAND ${SPECTRA_DPKG_QUERY} -S ${file} OUTPUT_VARIABLE owner
            RESULT_VARIABLE status ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(status EQUAL 0 AND owner MATCHES "^([^:, ]+)")
            set(package ${CMAKE_MATCH_1})
        endif()
    endif()
    set(${var} ${package} PARENT_SCOPE)
endfunction()

set(spectra_packages)
set(spectra_depends)
foreach(library Widgets Gui Core)
    string(TOLOWER ${library} lower)
    get_target_property(file Qt6::${library} LOCATION)
    spectra_package_of("${file}" libqt6${lower}6 package)
    list(APPEND spectra_packages ${package})
    list(APPEND spectra_depends "${package} (>= ${Qt6_VERSION_MAJOR}.${Qt6_VERSION_MINOR})")
endforeach()
find_file(SPECTRA_FONT_FILE LiberationSans-Regular.ttf
    PATHS /usr/share/fonts/truetype/liberation2 /usr/share/fonts/truetype/liberation
    NO_DEFAULT_PATH)
spectra_package_of("${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}/platforms/libqxcb.so" libqt6gui6
    plugin)
spectra_package_of("${SPECTRA_FONT_FILE}" fonts-liberation2 font)
foreach(package IN ITEMS ${plugin} ${font} libstdc++6 libgcc-s1 libc6)
    if(NOT package IN_LIST spectra_packages)
        list(APPEND spectra_packages ${package})
        list(APPEND spectra_depends ${package})
    endif()
endforeach()
list(JOIN spectra_depends ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
message(STATUS "The Debian package depends on: ${CPACK_DEBIAN_PACKAGE_DEPENDS}")
# On a Wayland desktop the program runs through XWayland, where the desktop puts its windows where
# it asks; GNOME and KDE bring XWayland with them, other compositors only recommend it. Natively
# (qt6-wayland) it runs only where there is no X server at all, and the compositor then places
# its windows itself. Qt's own Russian words (the save dialog's buttons and captions) come with
# qt6-translations-l10n; without it the dialog speaks English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xwayland, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-wayland")
include(CPack)

if(SPECTRA_BUILD_TESTS)
    add_test(NAME install_test
        COMMAND bash ${CMAKE_SOURCE_DIR}/tests/install/install_test.sh ${CMAKE_BINARY_DIR}
            ${CMAKE_SOURCE_DIR})
    set_tests_properties(install_test PROPERTIES TIMEOUT 300 LABELS install)
endif()
