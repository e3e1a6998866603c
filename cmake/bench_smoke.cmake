# Runs one small round of a benchmark (cmake -DPROGRAM=... "-DARGS=a b" -DEXPECT=regex -P):
# fails when it does not end well or its output lacks its figure.
separate_arguments(args UNIX_COMMAND "${ARGS}")
execute_process(COMMAND ${PROGRAM} ${args} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT rc STREQUAL "0")
    message(FATAL_ERROR "${PROGRAM} ended with ${rc}")
endif()
if(NOT out MATCHES "${EXPECT}")
    message(FATAL_ERROR "${PROGRAM} printed no figure matching: ${EXPECT}")
endif()
