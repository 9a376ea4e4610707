# What a desktop install holds beside the program and its content: the desktop
# entry, the icon in every hicolor size, the AppStream metainfo with its
# screenshots, and a manual page written from --help. A Debian package of it all
# is made by CPack (scripts/package).

set(QUILLMERE_APP_ID org.example.quillmere)
set(QUILLMERE_HOMEPAGE "https://quillmere.example.org")

# The icon, which the program paints itself at build time, in the sizes desktops ask for.
set(icon_files)
foreach(size 16 24 32 48 64 128 256 512)
  set(icon ${CMAKE_BINARY_DIR}/icons/${size}/quillmere.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}
    COMMAND quillmere icon --size ${size} --out ${icon}
    DEPENDS quillmere
    COMMENT "Painting the ${size} px icon")
  list(APPEND icon_files ${icon})
  install(FILES ${icon} DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME ${QUILLMERE_APP_ID}.png)
endforeach()
add_custom_target(quillmere_icon ALL DEPENDS ${icon_files})

install(FILES packaging/${QUILLMERE_APP_ID}.desktop DESTINATION share/applications)

# The screenshots are pictures of the real window, so they are made only on
# request (scripts/package runs this target under a virtual display); the
# metainfo names each at the address the homepage serves it from.
set(QUILLMERE_SCREENSHOTS
  "level|w0_l3|--world 0 --level 3|A meadow level with its quests and tile tray"
  "rails|w1_l6|--world 1 --level 6|Rails and roads joining the snowy valleys"
  "map|menu|--menu|The world map with its levels")
set(screenshot_dir ${CMAKE_BINARY_DIR}/screenshots)
set(screenshot_files)
set(QUILLMERE_SCREENSHOTS_XML "")
set(kind "default")
foreach(entry ${QUILLMERE_SCREENSHOTS})
  string(REPLACE "|" ";" fields "${entry}")
  list(GET fields 0 name)
  list(GET fields 2 where)
  list(GET fields 3 caption)
  separate_arguments(where UNIX_COMMAND "${where}")
  set(picture ${screenshot_dir}/${name}.png)
  add_custom_command(OUTPUT ${picture}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${screenshot_dir}
    COMMAND ${CMAKE_COMMAND} -E env QUILLMERE_DATA=${PROJECT_SOURCE_DIR}/data
      $<TARGET_FILE:quillmere> --home ${CMAKE_BINARY_DIR}/screenshot-home screenshot ${where} --size 540x960 --out ${picture}
    DEPENDS quillmere
    COMMENT "Photographing ${name}")
  list(APPEND screenshot_files ${picture})
  string(APPEND QUILLMERE_SCREENSHOTS_XML
    "    <screenshot type=\"${kind}\">\n"
    "      <caption>${caption}</caption>\n"
    "      <image type=\"source\" width=\"540\" height=\"960\">${QUILLMERE_HOMEPAGE}/screenshots/${name}.png</image>\n"
    "    </screenshot>\n")
  set(kind "extra")
endforeach()
add_custom_target(quillmere_screenshots DEPENDS ${screenshot_files})
install(DIRECTORY ${screenshot_dir}/ DESTINATION share/quillmere/screenshots OPTIONAL)

string(TIMESTAMP QUILLMERE_RELEASE_DATE "%Y-%m-%d" UTC)
configure_file(packaging/${QUILLMERE_APP_ID}.metainfo.xml.in ${CMAKE_BINARY_DIR}/${QUILLMERE_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${QUILLMERE_APP_ID}.metainfo.xml DESTINATION share/metainfo)

# The manual page is the program's own --help, laid out by help2man.
find_program(HELP2MAN help2man)
if(HELP2MAN)
  set(manual ${CMAKE_BINARY_DIR}/quillmere.6.gz)
  add_custom_command(OUTPUT ${manual}
    COMMAND ${HELP2MAN} --no-info --section=6 --name "a calm puzzle game of hexagonal tiles"
      --output=${CMAKE_BINARY_DIR}/quillmere.6 $<TARGET_FILE:quillmere>
    COMMAND gzip -9nf ${CMAKE_BINARY_DIR}/quillmere.6
    DEPENDS quillmere
    COMMENT "Writing the manual page")
  add_custom_target(quillmere_manual ALL DEPENDS ${manual})
  install(FILES ${manual} DESTINATION share/man/man6)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillmere)
set(CPACK_PACKAGE_VENDOR "The Quillmere makers")
set(CPACK_PACKAGE_CONTACT "The Quillmere makers <hello@quillmere.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calm puzzle game of hexagonal tiles")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Build a small landscape on a board of hexagonal cells by placing tiles of\n terrain hexes. Each level has its own board, a rule for offering tiles and\n three quests; worlds of seven levels each bring their own land and tune.")
set(CPACK_PACKAGE_HOMEPAGE_URL ${QUILLMERE_HOMEPAGE})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the program links are found by dpkg-shlibdeps. The fonts and the
# OpenGL driver are opened at run time, not linked, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-quicksand | fonts-dejavu-core, libgl1, libgl1-mesa-dri | libgl1-amber-dri")
include(CPack)
