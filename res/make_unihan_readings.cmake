# Writes the Mandarin readings the client orders names by: the kMandarin lines of
# Unicode's Unihan_Readings.txt, each with its first (most customary) reading only.
#   cmake -DIN=<Unihan_Readings.txt.bz2> -DOUT=<file> -DBZIP2=<bzip2> -P make_unihan_readings.cmake
execute_process(
    COMMAND ${BZIP2} -dc ${IN}
    COMMAND grep -E "^U\\+[0-9A-F]+\tkMandarin\t"
    COMMAND sed -E "s/ .*$//"
    OUTPUT_FILE ${OUT}.tmp
    RESULTS_VARIABLE results)
foreach(result ${results})
    if(NOT result EQUAL 0)
        file(REMOVE ${OUT}.tmp)
        message(FATAL_ERROR "Reading ${IN} failed: ${results}")
    endif()
endforeach()
file(SIZE ${OUT}.tmp size)
if(size EQUAL 0)
    file(REMOVE ${OUT}.tmp)
    message(FATAL_ERROR "No kMandarin lines in ${IN}")
endif()
file(RENAME ${OUT}.tmp ${OUT})
