# The Windows program (scripts/build-windows builds it on Debian): one .exe that needs nothing
# beside it, with its icon and version resource and the font it is laid out for, then a zip of
# it and an installer (CPack's ZIP and NSIS generators).

# The face the windows are laid out for, which Windows lacks (forms/fonts.cpp): Liberation Sans,
# regular and bold, from Debian's fonts-liberation2, embedded as :/fonts/. Debian 12 has it in
# liberation2/; on Debian 13 fonts-liberation2 is an empty package bringing fonts-liberation,
# which holds the same version 2 faces in liberation/.
find_path(SPECTRA_LIBERATION_DIR LiberationSans-Regular.ttf
    PATHS /usr/share/fonts/truetype/liberation2 /usr/share/fonts/truetype/liberation
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT SPECTRA_LIBERATION_DIR)
    message(FATAL_ERROR "Liberation Sans not found (package fonts-liberation2)")
endif()
qt_add_resources(spectra_forms windows_fonts PREFIX /fonts BASE ${SPECTRA_LIBERATION_DIR}
    FILES ${SPECTRA_LIBERATION_DIR}/LiberationSans-Regular.ttf
        ${SPECTRA_LIBERATION_DIR}/LiberationSans-Bold.ttf)

# The icon, made from the program's own pictures at build time (ImageMagick writes the .ico),
# and the version resource that Windows shows in a file's properties.
set(SPECTRA_ICON_PICTURES)
foreach(size 16 32 48 64 128 256)
    list(APPEND SPECTRA_ICON_PICTURES ${CMAKE_SOURCE_DIR}/assets/icon${size}.png)
endforeach()
find_program(SPECTRA_CONVERT convert NO_CMAKE_FIND_ROOT_PATH REQUIRED)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/spectra.ico
    COMMAND ${SPECTRA_CONVERT} ${SPECTRA_ICON_PICTURES} ${CMAKE_BINARY_DIR}/spectra.ico
    DEPENDS ${SPECTRA_ICON_PICTURES}
    COMMENT "Making the program's icon")
configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/spectra.rc.in ${CMAKE_BINARY_DIR}/spectra.rc
    @ONLY)
target_sources(spectra PRIVATE ${CMAKE_BINARY_DIR}/spectra.rc)
set_source_files_properties(${CMAKE_BINARY_DIR}/spectra.rc
    PROPERTIES OBJECT_DEPENDS ${CMAKE_BINARY_DIR}/spectra.ico)

# The program file itself is what teachers get: without its symbols.
target_link_options(spectra PRIVATE -s)

# What the zip and the installer hold: the program, and the licence of the fonts in it, which is
# to go with every copy of them (Debian's copyright file of fonts-liberation2).
install(TARGETS spectra RUNTIME DESTINATION .)
find_file(SPECTRA_LIBERATION_LICENCE copyright PATHS /usr/share/doc/fonts-liberation2
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
install(FILES ${SPECTRA_LIBERATION_LICENCE} DESTINATION . RENAME Liberation-fonts-licence.txt)

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME spectra)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Spectra team")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Спектры излучения и поглощения газов: модель спектроскопа")
set(CPACK_PACKAGE_FILE_NAME spectra-${PROJECT_VERSION}-windows)
# The installer is made from our own script (packaging/windows/NSIS.template.in): a 64-bit one,
# in Russian, into Program Files\Спектры, with one Start-menu entry for all users.
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_SOURCE_DIR}/packaging/windows)
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Спектры")
set(CPACK_NSIS_DISPLAY_NAME "Спектры")
set(CPACK_NSIS_MUI_ICON ${CMAKE_BINARY_DIR}/spectra.ico)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/packaging/windows/package-names.cmake)
include(CPack)

if(SPECTRA_BUILD_TESTS)
    include(${CMAKE_SOURCE_DIR}/tests/windows/tests.cmake)
endif()
