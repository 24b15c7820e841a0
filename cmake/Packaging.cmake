# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026 The Tintara developers
# A Debian package of the program, made by CPack: `cmake --build build --target package`.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tintara)
set(CPACK_PACKAGE_VENDOR "The Tintara developers")
set(CPACK_PACKAGE_CONTACT "The Tintara developers <${TINTARA_MAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Compose colours, mix paints and pick colours from photos")
set(CPACK_PACKAGE_DESCRIPTION "Tintara is a small tool for building colours: compose a colour from red, green
and blue, mix four paints in chosen shares, pick colours from photographs,
carry colours onto swatches with two clicks and save them as JPEG samples.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY tintara)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TINTARA_WEB_SITE}")
# The shared libraries it links (Qt 6, libjpeg, the metafile libraries) are
# found by dpkg-shlibdeps; these are loaded at run time instead.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, qt6-image-formats-plugins, fonts-dejavu-core, fonts-urw-base35")
# Qt's Wayland platform: with it the program runs natively in a Wayland
# session; without it Qt falls back to X11 (Xwayland there).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
# The program goes in without its debugging information, which stays in the
# build tree's binary.
set(CPACK_STRIP_FILES ON)
include(CPack)
