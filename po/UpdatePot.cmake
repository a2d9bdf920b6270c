# Run by `ninja rampline-pot`: the texts of the sources (xgettext) and those of the data files
# (po/data.pot: level and vehicle titles), then each .po brought up to date with them.
string(REPLACE "|" ";" KEYWORDS "${KEYWORDS}")
file(GLOB_RECURSE sources RELATIVE ${SOURCE} ${SOURCE}/game/*.cpp ${SOURCE}/game/*.h ${SOURCE}/platform/device/*.cpp
     ${SOURCE}/platform/device/*.h
     ${SOURCE}/platform/adsdk/*.cpp ${SOURCE}/platform/adsdk/*.h ${SOURCE}/platform/i18n/*.cpp)
list(SORT sources)
execute_process(COMMAND ${XGETTEXT} --from-code=UTF-8 --language=C++ --no-wrap --sort-by-file --add-comments=TRANSLATORS
                        --package-name=Rampline ${KEYWORDS} --output=${POT}.code ${sources}
                WORKING_DIRECTORY ${SOURCE} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "xgettext failed")
endif()
execute_process(COMMAND ${MSGCAT} --use-first --no-wrap --output-file=${POT} ${POT}.code ${SOURCE}/po/data.pot
                RESULT_VARIABLE failed)
file(REMOVE ${POT}.code)
if(failed)
  message(FATAL_ERROR "msgcat failed")
endif()
file(GLOB po_files ${SOURCE}/po/*.po)
foreach(po ${po_files})
  execute_process(COMMAND ${MSGMERGE} --quiet --no-fuzzy-matching --update --backup=none --no-wrap ${po} ${POT})
endforeach()
