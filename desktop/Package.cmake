# The Debian package of the installation (scripts/package makes it with CPack).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessaly)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "make picture cards and print them on perforated card paper")
# Debian's description lines are at most 80 characters long.
set(CPACK_PACKAGE_DESCRIPTION
    "Tessaly makes picture cards for birthdays, holidays and every other
occasion: pick an occasion, a frame style and a frame, put a photo into the
frame and adjust it, drag clip art and greetings onto the card, type your own
words, save the card and open it again. Cards print three to a sheet of
perforated Letter card paper, on a CUPS printer or into a PDF file, lined up
with the perforations by a test sheet and a short wizard.")
set(TESSALY_PACKAGE_MAINTAINER "Tessaly maintainers <maintainers@tessaly.varno.example>"
    CACHE STRING "The Maintainer field of the Debian package")
set(CPACK_PACKAGE_CONTACT ${TESSALY_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_STRIP_FILES ON)
# As Debian compresses its own packages.
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The libraries that the programs link are found by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What Qt and the program load by name at run time, which no binary links: the TIFF and WebP
# photo readers, the catalogue's SQLite driver, and the fonts that stand in for the cards'
# Windows fonts ("Arial", "Times New Roman", "Courier New" and the rest).
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-image-formats-plugins, libqt6sql6-sqlite, fonts-liberation2, fonts-dejavu-core")
# Without it a Wayland desktop shows the program through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
include(CPack)
