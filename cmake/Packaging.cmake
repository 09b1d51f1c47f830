# The Debian package of the game. Build it from a tree configured for it:
#
#   cmake -S . -B build-pkg -DSUDOKU_PACKAGE=ON
#   cmake --build build-pkg
#   cd build-pkg && cpack -G DEB
#
# which puts the game in /usr/games and its files where the desktop looks for them.

set(CPACK_PACKAGE_NAME ${SUDOKU_DEB_PACKAGE})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Sudoku developers")
set(CPACK_PACKAGE_CONTACT "The Sudoku developers <sudoku-fl@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "logic puzzle game with nine by nine grids")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://sudoku-fl.github.io/sudoku-fl/")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_SOURCE_GENERATOR "")

set(CPACK_DEBIAN_PACKAGE_NAME ${SUDOKU_DEB_PACKAGE})
# The package's first revision of the game's version 1.0.0: its changelog is changelog.Debian.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# CPack puts the summary above this as the synopsis line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[Sudoku fills a grid of nine rows and nine columns, divided into nine boxes,
so that every row, column and box holds the numbers 1 to 9 once each. This
game generates puzzles at five levels, from fifty given cells down to twenty
or a number of your own, checks the board as you play and turns it green
when it is solved.
.
Pencil marks can be kept by hand or updated by the game, which can also find
the hints that must be right and turn them into values. A solution counter
tells whether a puzzle typed in or loaded has no solution, one, or several.
Puzzles and games are saved to and loaded from files, text drawings or PDF
pages of the board can be printed to solve on paper, and every move can be
undone.]=])

include(CPack)
