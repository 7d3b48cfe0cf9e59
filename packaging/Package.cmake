# The Debian package: `cpack -G DEB` in the build tree (or the `package` target) makes
# zarvo_VERSION_ARCH.deb of what `cmake --install` puts under /usr, with the libraries it links
# found by dpkg-shlibdeps. tests/package builds it, checks it with lintian and installs it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zarvo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "stamp files with a chosen last-written date")
# The extended description below the summary; cpack indents it and marks the empty line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Zarvo sets the last-written date and time of files: to a date given, the
time now, a shift of each file's own time, another file's times, the date
in a file's name or the moment a picture was taken. It backs up and restores
the dates of a whole directory, keeps a journal of each run so that a run can
be undone, and offers a small file manager (copy, move, delete, rename and
DOS attributes).

The package holds the command line, zarvo, and its window, zarvo-window.")
set(ZARVO_PACKAGE_MAINTAINER "Zarvo maintainers <maintainers@zarvo.org>" CACHE STRING
  "The Maintainer field of the Debian package")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZARVO_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_CONTACT "${ZARVO_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The libraries each program and the picture reader link, as dpkg-shlibdeps finds them; beside
# them the toolkit's platform plugins, which the window loads by name, and what opens a listed
# file with the desktop's program.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)

# What Debian asks of every package's documentation: the copyright in its machine-readable form
# and the changelog, compressed as dpkg compresses it (no name, no time in the header).
set(ZARVO_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/zarvo)
set(changelog ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${changelog}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/packaging
  COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/packaging/changelog > ${changelog}
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog
  COMMENT "Compressing the changelog")
add_custom_target(zarvo_changelog ALL DEPENDS ${changelog})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/debian-copyright DESTINATION ${ZARVO_DOC_DIR} RENAME copyright)
install(FILES ${changelog} DESTINATION ${ZARVO_DOC_DIR})
