# What `cmake --install` puts in place and `cpack -G DEB` packages: the programs, the engines
# in the private library folder, the data (installed by data/), and the desktop integration:
# the desktop entry, the icons, the scenario file type, the AppStream metainfo and the manuals.
set(packaging "${CMAKE_SOURCE_DIR}/packaging")

install(TARGETS fumis-run RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
if(TARGET fumis)
  install(TARGETS fumis RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
endif()
foreach(engine IN ITEMS ratekit tovaklib plumekit)
  fumis_install_private_library(${engine})
endforeach()
if(TARGET fumischarts)
  fumis_install_private_library(fumischarts)
  # The desktop program links the chart library, which lies in the private library folder.
  set_target_properties(fumis PROPERTIES INSTALL_RPATH "$ORIGIN/../${FUMIS_INSTALL_ENGINEDIR}")
endif()

install(FILES "${packaging}/${FUMIS_APP_ID}.desktop"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${packaging}/${FUMIS_APP_ID}.metainfo.xml"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${packaging}/${FUMIS_APP_ID}.mime.xml"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/mime/packages" RENAME "${FUMIS_APP_ID}.xml")
install(FILES "${packaging}/icons/${FUMIS_APP_ID}.svg"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
foreach(size IN ITEMS 48 128)
  install(FILES "${packaging}/icons/${FUMIS_APP_ID}-${size}.png"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
    RENAME "${FUMIS_APP_ID}.png")
endforeach()
install(FILES "${packaging}/man/fumis.1" "${packaging}/man/fumis-run.1"
  DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")

# The Debian package (cpack -G DEB in the build folder): fumis_<version>_<arch>.deb, its
# dependencies worked out by dpkg-shlibdeps from the programs and libraries it holds.
# The maintainer is the program team (a role, as the About box names it, not a person), at the
# address the project's own commits carry; a distributor building its own package sets its own.
set(FUMIS_PACKAGE_MAINTAINER "Fumis program team <maintainers@users.noreply.c-seed-76f68c37.example>"
  CACHE STRING "Maintainer field of the Debian package")
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "fumis")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Fumis program team")
set(CPACK_PACKAGE_CONTACT "${FUMIS_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${FUMIS_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION "science")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The engines are private libraries: dpkg-shlibdeps is told where they are, so that it does
# not look for a package that provides them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS "${FUMIS_INSTALL_ENGINEDIR}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "plan prescribed burns and the smoke they make")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "plan prescribed burns and the smoke they make
 Fumis helps fire managers plan prescribed burns of forest and range land. For one burn, the
 range of weather it may be lit in and up to ten downwind places, it estimates the fuel
 consumed, the particulate emissions (TSP, PM-10, PM-2.5) and their rates over time, the plume,
 and the smoke concentration and visibility at each place compared with air-quality standards,
 and prints it all as one fixed-pitch report.
 .
 The package holds the desktop program fumis and the batch program fumis-run.")
set(CPACK_STRIP_FILES ON)
include(CPack)

# The installed tree, made read-only and run by an unprivileged user with a fresh home: both
# programs (the desktop one under Xvfb). Screenshots of the desktop program go to
# build/screenshots/.
if(FUMIS_WITH_TESTS AND TARGET fumis)
  add_test(NAME InstalledTreeRunsReadOnly
    COMMAND "${packaging}/tests/installed-tree-test.sh" "${CMAKE_BINARY_DIR}" "${CMAKE_SOURCE_DIR}"
      "${CMAKE_BINARY_DIR}/screenshots")
  set_tests_properties(InstalledTreeRunsReadOnly PROPERTIES TIMEOUT 600)
endif()
