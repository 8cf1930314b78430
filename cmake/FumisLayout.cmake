# Where the parts go when installed (GNUInstallDirs): the programs in bin/, the engines and any
# other library the programs load at run time in a private lib/fumis/ (not the linker's path),
# the key tables, standards and help in share/fumis/. The programs find them relative to
# their own folder, so the relative paths are compiled in.
include(GNUInstallDirs)
set(FUMIS_INSTALL_ENGINEDIR "lib/fumis" CACHE STRING
  "Folder of the run-time loaded libraries, relative to the install prefix")
set(FUMIS_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/fumis" CACHE STRING
  "Folder of the key tables, standards and help, relative to the install prefix")
set(FUMIS_APP_ID "org.fumis.Fumis")

file(RELATIVE_PATH FUMIS_ENGINES_FROM_PROGRAMS
  "/prefix/${CMAKE_INSTALL_BINDIR}" "/prefix/${FUMIS_INSTALL_ENGINEDIR}")
file(RELATIVE_PATH FUMIS_DATA_FROM_PROGRAMS
  "/prefix/${CMAKE_INSTALL_BINDIR}" "/prefix/${FUMIS_INSTALL_DATADIR}")

# fumis_install_private_library(<target>)
# A shared library the programs dlopen (an engine, the chart library) goes to the private
# library folder, where the installed programs look for it.
function(fumis_install_private_library target)
  install(TARGETS ${target} LIBRARY DESTINATION "${FUMIS_INSTALL_ENGINEDIR}")
endfunction()
