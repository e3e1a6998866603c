# Tests of the text tables, preset box, icon button and progress dialog.
halvern_test(tst_txt_rc SOURCES tst_txt_rc.cpp LIBS ui_common)
halvern_test(tst_txt_log_str SOURCES tst_txt_log_str.cpp LIBS ui_common)
halvern_test(tst_preset_combo_box SOURCES tst_preset_combo_box.cpp LIBS ui_common)
halvern_test(tst_custom_icon_btn SOURCES tst_custom_icon_btn.cpp LIBS ui_common)
halvern_test(tst_progress_bar_dialog SOURCES tst_progress_bar_dialog.cpp LIBS ui_common)
# Resource files in the source tree: no path registered twice.
halvern_test(tst_resource_paths SOURCES tst_resource_paths.cpp)
target_compile_definitions(tst_resource_paths INTERFACE HALVERN_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
# Records of an operator's CSV file: line ends, quotes, the record limit, large files.
halvern_test(tst_bounded_line_reader SOURCES tst_bounded_line_reader.cpp LIBS ui_common)
# The picture folder of an export: symlinks refused, names taken many times over.
halvern_test(tst_export_pictures SOURCES tst_export_pictures.cpp LIBS ui_common)
# Event groups and types: one definition, every name in the table.
halvern_test(tst_event_codes SOURCES tst_event_codes.cpp LIBS ui_common)
target_compile_definitions(tst_event_codes INTERFACE HALVERN_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
