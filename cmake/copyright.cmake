# /usr/share/doc/quantum1d/copyright in Debian's machine-readable format,
# made from LICENSE at configure time so that the licence text lives in one
# place: the copyright line becomes the Copyright field and the permission
# text the Expat (MIT) licence paragraph, each line indented by one blank
# and each empty line written as " .".
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license_text)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)" _ "${license_text}")
set(copyright_holders "${CMAKE_MATCH_1}")
string(FIND "${license_text}" "Permission is hereby granted" permission_start)
string(SUBSTRING "${license_text}" ${permission_start} -1 permission_text)
string(STRIP "${permission_text}" permission_text)
string(REPLACE "\n\n" "\n.\n" permission_text "${permission_text}")
string(REPLACE "\n" "\n " permission_text "${permission_text}")
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/copyright
  "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
  "Upstream-Name: ${PROJECT_NAME}\n"
  "Upstream-Contact: ${QUANTUM1D_MAINTAINER}\n"
  "\n"
  "Files: *\n"
  "Copyright: ${copyright_holders}\n"
  "License: Expat\n"
  " ${permission_text}\n")
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
