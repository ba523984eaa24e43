# Read by CPack for each package it makes (CPACK_PROJECT_CONFIG_FILE): the names of the files.
if(CPACK_GENERATOR STREQUAL "NSIS")
    set(CPACK_PACKAGE_FILE_NAME "spectra-${CPACK_PACKAGE_VERSION}-setup")
elseif(CPACK_GENERATOR STREQUAL "ZIP")
    set(CPACK_PACKAGE_FILE_NAME "spectra-${CPACK_PACKAGE_VERSION}-windows")
endif()
