# Brings lang_<code>.ts in TS_DIR up to date with the tr() texts of SOURCE_DIR/code
# (sources and forms): new texts come in unfinished, texts gone from the code go.
# The English file needs no translating, so its new entries are marked finished.
#   cmake -DLUPDATE=<lupdate> -DSOURCE_DIR=<checkout> -DTS_DIR=<folder> -P update_ts.cmake
include(${CMAKE_CURRENT_LIST_DIR}/languages.cmake)
foreach(var LUPDATE SOURCE_DIR TS_DIR)
    if(NOT ${var})
        message(FATAL_ERROR "${var} is not set")
    endif()
endforeach()

foreach(code ${HALVERN_LANGUAGES})
    set(ts ${TS_DIR}/lang_${code}.ts)
    execute_process(
        COMMAND ${LUPDATE} -silent -extensions cpp,h,ui -locations none -no-obsolete
                -source-language en -target-language ${HALVERN_LOCALE_${code}}
                ${SOURCE_DIR}/code -ts ${ts}
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "lupdate failed for ${ts}")
    endif()
    if(code STREQUAL HALVERN_SOURCE_LANGUAGE)
        file(READ ${ts} text)
        string(REPLACE "<translation type=\"unfinished\"></translation>" "<translation></translation>" text "${text}")
        file(WRITE ${ts} "${text}")
    endif()
endforeach()
