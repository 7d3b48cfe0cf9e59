# Run by cmake --install after the files are in place: the desktop entry, made from the prefix of
# this install (DESTDIR in front).
set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(ZARVO_WINDOW "${CMAKE_INSTALL_PREFIX}/${ZARVO_BIN_DIR}/zarvo-window")
configure_file("${ZARVO_DESKTOP_TEMPLATE}" "${root}/share/applications/org.zarvo.Zarvo.desktop" @ONLY)
message(STATUS "Installing: ${root}/share/applications/org.zarvo.Zarvo.desktop")
