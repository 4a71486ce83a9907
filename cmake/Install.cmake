# Installation and the Debian package.
#
# The programs, the translations and the default shelf tag templates go together into one folder,
# lib/zelkon-barcode (the program folder of a program started from there); launchers in bin start
# them on the shop's program folder, /var/lib/zelkon-barcode unless --folder or
# ZELKON_BARCODE_FOLDER names another. zelkon-label init prepares that folder.
include(GNUInstallDirs)

set(ZELKON_PROGRAM_DIR "${CMAKE_INSTALL_LIBDIR}/zelkon-barcode")
set(ZELKON_SHOP_FOLDER "/var/lib/zelkon-barcode")

install(TARGETS zelkon-barcode zelkon-label RUNTIME DESTINATION ${ZELKON_PROGRAM_DIR})
install(DIRECTORY ${PROJECT_BINARY_DIR}/src/app/Language/ DESTINATION ${ZELKON_PROGRAM_DIR}/Language
        FILES_MATCHING PATTERN "*.qm")
if(EXISTS ${PROJECT_SOURCE_DIR}/share/reports/Misc)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/share/reports/Misc/ DESTINATION ${ZELKON_PROGRAM_DIR}/Reports/Misc
          FILES_MATCHING PATTERN "*.rtm")
endif()

foreach(NAME zelkon-barcode zelkon-label)
  set(SHOP_FOLDER ${ZELKON_SHOP_FOLDER})
  # The programs' folder from the launchers' own, so that the package may be installed anywhere.
  file(RELATIVE_PATH PROGRAM_DIR "/prefix/${CMAKE_INSTALL_BINDIR}" "/prefix/${ZELKON_PROGRAM_DIR}")
  configure_file(${PROJECT_SOURCE_DIR}/packaging/launcher.sh.in ${PROJECT_BINARY_DIR}/launchers/${NAME} @ONLY)
  install(PROGRAMS ${PROJECT_BINARY_DIR}/launchers/${NAME} DESTINATION ${CMAKE_INSTALL_BINDIR})
endforeach()

install(FILES ${PROJECT_SOURCE_DIR}/packaging/zelkon-barcode.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/zelkon-barcode.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/zelkon-label.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/docs/ADMIN.md ${PROJECT_SOURCE_DIR}/README.md
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zelkon-barcode)

# cpack -G DEB in the build folder makes the package.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "zelkon-barcode")
set(CPACK_PACKAGE_VENDOR "Zelkon")
set(CPACK_PACKAGE_CONTACT "Zelkon POS support <support@zelkon.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Price, barcode and shelf tag labels for the Zelkon POS suite")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "misc")
# The libraries the programs link come from dpkg-shlibdeps; Qt's plugins are loaded at run time
# and named here: the SQL drivers of both engines and the platform plugins of the desktop.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, libqt6sql6-psql, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "cups-client")
include(CPack)
