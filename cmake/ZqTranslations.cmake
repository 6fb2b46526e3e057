# The interface languages besides English, the language of the source texts.
# One message file per language is kept in resources/translations
# (zq_<language>.ts); the build compiles each with lrelease and puts the
# results into the program's resources under ":/ZqARC/tr/bin" as
# "zq_<language>.qm". scripts/update-translations refreshes the .ts files
# from the sources; the build never changes them.
set(ZQ_LANGUAGES
  ar bg cs da de el es et fa fr he hu id it ja ka ko mk ms nb_NO nl no pl pt_BR pt_PT
  ro ru sk sr sv th tr uk vi zh zh_TW)

# Builds the object library `target` whose one object registers the compiled
# translations. Linked into an executable, it adds them to that program's
# resources (the resource registers itself when the program starts).
function(zq_add_translations target)
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/translations)
  file(MAKE_DIRECTORY ${out_dir})
  set(ts_files)
  foreach(lang IN LISTS ZQ_LANGUAGES)
    set(ts ${PROJECT_SOURCE_DIR}/resources/translations/zq_${lang}.ts)
    set_source_files_properties(${ts} PROPERTIES OUTPUT_LOCATION ${out_dir})
    list(APPEND ts_files ${ts})
  endforeach()
  qt5_add_translation(qm_files ${ts_files} OPTIONS -silent)

  set(qrc "<RCC>\n  <qresource prefix=\"/ZqARC/tr/bin\">\n")
  foreach(lang IN LISTS ZQ_LANGUAGES)
    string(APPEND qrc "    <file>zq_${lang}.qm</file>\n")
  endforeach()
  string(APPEND qrc "  </qresource>\n</RCC>\n")
  file(CONFIGURE OUTPUT ${out_dir}/zq_translations.qrc CONTENT "${qrc}")

  set(cpp ${out_dir}/qrc_zq_translations.cpp)
  add_custom_command(OUTPUT ${cpp}
    COMMAND Qt5::rcc --name zq_translations -o ${cpp} zq_translations.qrc
    WORKING_DIRECTORY ${out_dir}
    DEPENDS ${qm_files} ${out_dir}/zq_translations.qrc VERBATIM)
  set_source_files_properties(${cpp} PROPERTIES GENERATED ON SKIP_AUTOGEN ON)
  add_library(${target} OBJECT ${cpp})
  set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  target_link_libraries(${target} PRIVATE Qt5::Core)
endfunction()
