# Pinyin tests.
halvern_test(tst_pinyin_manager SOURCES tst_pinyin_manager.cpp LIBS ui_common)
target_compile_definitions(tst_pinyin_manager INTERFACE
    HALVERN_READINGS_FILE="${HALVERN_BIN_DIR}/res/Unihan_Readings.txt")
add_dependencies(tst_pinyin_manager halvern_runtime_files)
