# Where `cmake --install` puts the program and what a desktop needs to offer it: the menu
# entry, the software-centre description, the icons and the ".kvl" document type. The Debian
# package (`make package`) is made from the same rules.
include(GNUInstallDirs)

# Installing needs the program only: it does not build the tests and benchmarks first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(LUMO_DOCUMENT_TYPE application/x-korvel-document)

install(TARGETS lumo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES data/${LUMO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(data/${LUMO_APP_ID}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/data/${LUMO_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/data/${LUMO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES data/${LUMO_APP_ID}.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME ${LUMO_APP_ID}.xml)
install(FILES src/res/lumo.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${LUMO_APP_ID}.svg)
install(FILES src/res/korvel-document.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes
        RENAME application-x-korvel-document.svg)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Korvel Vistrel")
set(CPACK_PACKAGE_CONTACT "Korvel Vistrel <lumo@korvel.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "C++ standard library tutorial that teaches by animation")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "A topic tree of chapters and use cases, a canvas that animates vectors, iterators and "
    "the real algorithms step by step, and a syntax-coloured code list whose selected line "
    "is the step shown.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "http://www.korvel.example/")
# The libraries' packages come from the program's own links (Qt, giflib, the C++ runtime);
# Qt's platform plugins and the fonts the layouts are measured with are loaded at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2")
include(CPack)
