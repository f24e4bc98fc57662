# `cpack` in a build folder makes the Debian package of what `cmake --install` lays out,
# installed under /usr. The libraries it links come from dpkg-shlibdeps; the font the game
# draws its text with and the GL it opens at run time are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rotorstrike)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3D helicopter combat game")
# Lines of the package's long description, kept under 80 columns.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Fly an attack helicopter over sea, desert, city, snow and night-ocean maps\n"
       "and destroy turrets, missile sites, vehicles, ships and enemy helicopters\n"
       "in 30 missions. Earn dollars and gold, buy helicopters in the hangar and\n"
       "upgrades in the workshop. Plays with keyboard, mouse, gamepad or touch.")
set(CPACK_PACKAGE_CONTACT "Rotorstrike developers <rotorstrike@users.noreply.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # rotorstrike_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The game reaches OpenGL through libepoxy, which opens libGL at run time where
# dpkg-shlibdeps cannot see it; libgl1 brings Mesa's drivers along.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libgl1")

include(CPack)
