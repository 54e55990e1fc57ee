# Tessary on the desktop: the install layout of the program and its two tools, and the Debian package.
#
#   <prefix>/lib/tessary/        the program folder: tessary, tessary-check, tessary-record, picdata.txt,
#                                pics/, sounds/
#   <prefix>/bin/                links to the three programs, which find their folder from their real file
#   <prefix>/share/applications/ the launcher; share/metainfo/ its AppStream data; share/icons/hicolor/
#   <prefix>/share/doc/tessary/  copyright, changelog.gz and CREDITS.md
#
# The program folder holds architecture-dependent programs beside their data, as Debian's
# /usr/lib/<package> is for, so it is lib/ on every system, never a multiarch lib directory.

set(TESSARY_INSTALL_FOLDER lib/tessary)

# Every library comes from the system, so the installed programs need no search path of their own.
set_target_properties(tessary tessary-check tessary-record PROPERTIES INSTALL_RPATH "")
install(TARGETS tessary tessary-check tessary-record RUNTIME DESTINATION ${TESSARY_INSTALL_FOLDER})
install(FILES ${CMAKE_SOURCE_DIR}/content/picdata.txt DESTINATION ${TESSARY_INSTALL_FOLDER})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/pics ${CMAKE_SOURCE_DIR}/content/sounds
        DESTINATION ${TESSARY_INSTALL_FOLDER})

# Relative links, so the tree works wherever it is unpacked.
foreach(program tessary tessary-check tessary-record)
    set(link ${CMAKE_CURRENT_BINARY_DIR}/packaging/bin/${program})
    file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/packaging/bin)
    file(CREATE_LINK ../${TESSARY_INSTALL_FOLDER}/${program} ${link} SYMBOLIC)
    install(FILES ${link} DESTINATION bin)
endforeach()

# The program's launcher, and the grown-ups' tool's: it opens the parent's own copy, or offers to make it.
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${TESSARY_APP_ID}.desktop
              ${CMAKE_SOURCE_DIR}/packaging/org.tessary.TessaryWords.desktop
        DESTINATION share/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${TESSARY_APP_ID}.metainfo.xml DESTINATION share/metainfo)
# Debian wants the copyright (machine-readable), a compressed changelog without a time stamp and
# the credits of the pictures and sounds in share/doc/<package>.
set(TESSARY_DOC_FOLDER share/doc/tessary)
set(changelog_gz ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz)
execute_process(COMMAND gzip -9n -c ${CMAKE_SOURCE_DIR}/packaging/changelog OUTPUT_FILE ${changelog_gz}
                COMMAND_ERROR_IS_FATAL ANY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${CMAKE_SOURCE_DIR}/CREDITS.md ${changelog_gz}
        DESTINATION ${TESSARY_DOC_FOLDER})
foreach(size 32 48 64 128 256)
    install(FILES ${CMAKE_SOURCE_DIR}/resources/images/icon-${size}.png
            DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME ${TESSARY_APP_ID}.png)
endforeach()

# The Debian package. Its library dependencies come from dpkg-shlibdeps on the installed
# programs; the fonts the windows are laid out for are named by hand, as no program links them.
# Qt's image and platform plugins are part of libqt6gui6 in Debian 12, which shlibdeps names.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessary)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Tessary developers <tessary@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "learn the names of everyday things from pictures")
set(CPACK_PACKAGE_DESCRIPTION [[Tessary teaches young children the names of everyday things from pictures
and spoken words, in a Learn browser and a ten-try Match Game for each of
five categories. The tessary-check command checks home-made content before a
child sees it, and tessary-record records a parent's own voice for the words.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The program loads SDL only once its splash is up, and Qt SQL its SQLite driver (a plugin) when
# the record of play opens, so the shared-library scan sees neither; name them, with the fonts,
# which no library scan can find.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, libsdl2-2.0-0, libqt6sql6-sqlite")
# Without Qt's Wayland plugin the windows need an X server (XWayland) on a Wayland desktop; without
# Qt's translations its own buttons (Yes, No, Cancel) stay English in a translated Tessary; the Noto
# fonts draw the words of a family's catalogue in any script.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n, fonts-noto-core, fonts-noto-cjk")
# tessary-record offers a machine voice in a family's language, until they record their own, where
# a synthesiser says it: espeak-ng for most languages, Festival's Ona for Catalan.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "espeak-ng, festvox-ca-ona-hts")
include(CPack)
