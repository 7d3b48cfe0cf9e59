# Run by cmake --install after the files are in place: the programs' names in bin/ and the
# desktop entry, both made from the prefix of this install (DESTDIR in front).
set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
file(MAKE_DIRECTORY "${root}/bin")
foreach(program zarvo zarvo-window)
  file(CREATE_LINK "../${ZARVO_PROGRAM_DIR}/${program}" "${root}/bin/${program}" SYMBOLIC)
endforeach()
set(ZARVO_WINDOW "${CMAKE_INSTALL_PREFIX}/${ZARVO_PROGRAM_DIR}/zarvo-window")
configure_file("${ZARVO_DESKTOP_TEMPLATE}" "${root}/share/applications/org.zarvo.Zarvo.desktop" @ONLY)
message(STATUS "Installing: ${root}/share/applications/org.zarvo.Zarvo.desktop")
