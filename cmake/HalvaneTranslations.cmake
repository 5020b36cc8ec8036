# The translation catalogues. Their sources are Qt translation files (.ts) in
# resources/translations; lrelease turns them into .qm files at build time and
# rcc builds those into the worker library under ":/translate/Translations/",
# beside the language list. The application catalogue holds the texts of the
# filter and its window (src/filters, src/plugin), the library catalogue those
# of the shared components (every other folder of src/).
#
#   cmake --build build --target update-catalogues
# refreshes both sources from the code with lupdate (tools/catalogues.py):
# new texts come in unfinished, texts gone from the code are dropped. The
# CTest test Catalogues.EveryTextHasAFinishedEntry fails while an entry is
# unfinished.
#
# Every halvane_<code>.ts and orbellib_<code>.ts in the folder is compiled in,
# so a catalogue added there is offered by itself (after the next configure);
# tools/check-translations.py checks the translated ones against English. A
# qtbase_<code>.ts carries Qt's own texts (standard buttons, file dialogs)
# where the system's Qt catalogue of that language lacks them or words them
# otherwise; it is searched before Qt's.

find_package(Qt5LinguistTools 5.15 REQUIRED)

set(HALVANE_CATALOGUE_DIR ${CMAKE_SOURCE_DIR}/resources/translations)
set(HALVANE_APP_CATALOGUE ${HALVANE_CATALOGUE_DIR}/halvane_en.ts)
set(HALVANE_LIB_CATALOGUE ${HALVANE_CATALOGUE_DIR}/orbellib_en.ts)
file(GLOB HALVANE_CATALOGUES CONFIGURE_DEPENDS
  ${HALVANE_CATALOGUE_DIR}/halvane_*.ts ${HALVANE_CATALOGUE_DIR}/orbellib_*.ts
  ${HALVANE_CATALOGUE_DIR}/qtbase_*.ts)
list(SORT HALVANE_CATALOGUES)
# The languages other than English with an application catalogue.
set(HALVANE_TRANSLATED_LANGUAGES)
foreach(_catalogue ${HALVANE_CATALOGUES})
  get_filename_component(_name ${_catalogue} NAME_WE)
  if(_name MATCHES "^halvane_(.+)$" AND NOT CMAKE_MATCH_1 STREQUAL "en")
    list(APPEND HALVANE_TRANSLATED_LANGUAGES ${CMAKE_MATCH_1})
  endif()
endforeach()

# Source folders of each catalogue, relative to the source tree.
set(HALVANE_APP_CATALOGUE_DIRS src/filters src/plugin)
file(GLOB _halvane_src_entries RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/src/*)
set(HALVANE_LIB_CATALOGUE_DIRS)
foreach(_entry ${_halvane_src_entries})
  if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/${_entry} AND NOT _entry IN_LIST HALVANE_APP_CATALOGUE_DIRS)
    list(APPEND HALVANE_LIB_CATALOGUE_DIRS ${_entry})
  endif()
endforeach()
list(SORT HALVANE_LIB_CATALOGUE_DIRS)

# The arguments of tools/catalogues.py naming each catalogue with its folders.
set(HALVANE_CATALOGUE_GROUPS
  ${HALVANE_APP_CATALOGUE} ${HALVANE_APP_CATALOGUE_DIRS} --
  ${HALVANE_LIB_CATALOGUE} ${HALVANE_LIB_CATALOGUE_DIRS})

# halvane_add_catalogues(<target>): compiles the catalogues and builds them
# into <target> as the resource tree "OrbelCatalogues".
function(halvane_add_catalogues target)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/catalogues)
  set(sources ${HALVANE_CATALOGUES})
  set_source_files_properties(${sources} PROPERTIES OUTPUT_LOCATION ${out})
  qt5_add_translation(qm_files ${sources} OPTIONS -silent)

  set(entries "")
  foreach(qm ${qm_files})
    get_filename_component(name ${qm} NAME)
    string(APPEND entries "    <file alias=\"Translations/${name}\">${qm}</file>\n")
  endforeach()
  set(qrc ${out}/OrbelCatalogues.qrc)
  file(WRITE ${qrc}.in
    "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/translate\">\n${entries}  </qresource>\n</RCC>\n")
  configure_file(${qrc}.in ${qrc} COPYONLY)
  qt5_add_resources(rcc_sources ${qrc})
  set_source_files_properties(${rcc_sources} PROPERTIES SKIP_AUTOGEN ON)
  target_sources(${target} PRIVATE ${rcc_sources})
endfunction()

find_package(Python3 REQUIRED COMPONENTS Interpreter)
get_target_property(HALVANE_LUPDATE Qt5::lupdate IMPORTED_LOCATION)
add_custom_target(update-catalogues
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/catalogues.py update ${HALVANE_LUPDATE} ${CMAKE_SOURCE_DIR}
    ${HALVANE_CATALOGUE_GROUPS}
  COMMENT "Refreshing the catalogue sources from the code"
  VERBATIM)
