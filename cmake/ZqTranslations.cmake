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
  string(APPEND qrc "  </qresource>\n")

  # Qt's own texts, from Qt's translations folder (Debian's package of
  # them), under the names Qt gives them: "qtbase_<language>.qm", or for a
  # language that only has the older complete catalog "qt_<language>.qm"
  # (the newer "qt_<language>.qm" only names the module files and is left
  # out). Chinese is Qt's zh_CN.
  get_target_property(qmake Qt5::qmake IMPORTED_LOCATION)
  execute_process(COMMAND ${qmake} -query QT_INSTALL_TRANSLATIONS
    OUTPUT_VARIABLE qt_tr_dir OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(qt_files)
  foreach(lang IN LISTS ZQ_LANGUAGES)
    set(name ${lang})
    if(lang STREQUAL "zh")
      set(name zh_CN)
    endif()
    set(file ${qt_tr_dir}/qtbase_${name}.qm)
    if(NOT EXISTS ${file})
      set(file ${qt_tr_dir}/qt_${name}.qm)
      if(EXISTS ${file})
        file(SIZE ${file} size)
        if(size LESS 4096)
          set(file "")
        endif()
      endif()
    endif()
    if(file AND EXISTS ${file})
      list(APPEND qt_files ${file})
    endif()
  endforeach()
  if(NOT qt_files)
    message(WARNING "No Qt translations in ${qt_tr_dir} (scripts/setup installs them): "
      "Qt's own buttons and dialogs stay English in every language")
  endif()
  string(APPEND qrc "  <qresource prefix=\"/ZqARC/tr/bin/qt\">\n")
  foreach(file IN LISTS qt_files)
    get_filename_component(name ${file} NAME)
    string(APPEND qrc "    <file alias=\"${name}\">${file}</file>\n")
  endforeach()
  string(APPEND qrc "  </qresource>\n</RCC>\n")
  file(CONFIGURE OUTPUT ${out_dir}/zq_translations.qrc CONTENT "${qrc}")

  set(cpp ${out_dir}/qrc_zq_translations.cpp)
  add_custom_command(OUTPUT ${cpp}
    COMMAND Qt5::rcc --name zq_translations -o ${cpp} zq_translations.qrc
    WORKING_DIRECTORY ${out_dir}
    DEPENDS ${qm_files} ${qt_files} ${out_dir}/zq_translations.qrc VERBATIM)
  set_source_files_properties(${cpp} PROPERTIES GENERATED ON SKIP_AUTOGEN ON)
  add_library(${target} OBJECT ${cpp})
  set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  target_link_libraries(${target} PRIVATE Qt5::Core)
endfunction()
