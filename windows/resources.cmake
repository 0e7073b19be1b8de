# Windows resources of VelanAluminium.exe: the icon rendered from the web
# tree's SVG, the version information and the application manifest.

enable_language(RC)

set(RESOURCES_DIR ${CMAKE_CURRENT_LIST_DIR}/resources)
set(ICON_SVG ${CMAKE_SOURCE_DIR}/web/assets/icon.svg)
set(ICON_PATH ${CMAKE_CURRENT_BINARY_DIR}/VelanAluminium.ico)
set(MANIFEST_PATH ${CMAKE_CURRENT_BINARY_DIR}/app.manifest)
set(RC_PATH ${CMAKE_CURRENT_BINARY_DIR}/app.rc)

file(STRINGS ${RESOURCES_DIR}/version.txt VERSION LIMIT_COUNT 1)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${RESOURCES_DIR}/version.txt)
string(REPLACE "." "," VERSION_COMMAS "${VERSION},0")
set(VERSION_FOUR "${VERSION}.0")
string(TIMESTAMP COPYRIGHT_YEAR "%Y" UTC)

configure_file(${RESOURCES_DIR}/app.manifest ${MANIFEST_PATH} @ONLY)
configure_file(${RESOURCES_DIR}/app.rc.in ${RC_PATH} @ONLY)

add_custom_command(
  OUTPUT ${ICON_PATH}
  COMMAND sh ${RESOURCES_DIR}/make-icon.sh ${ICON_SVG} ${ICON_PATH}
  DEPENDS ${ICON_SVG} ${RESOURCES_DIR}/make-icon.sh
  COMMENT "Rendering VelanAluminium.ico"
  VERBATIM)

# windres does not see the icon and manifest as dependencies of the .rc.
set_source_files_properties(${RC_PATH} PROPERTIES OBJECT_DEPENDS "${ICON_PATH};${MANIFEST_PATH}")
target_sources(VelanAluminium PRIVATE ${RC_PATH} ${ICON_PATH})
