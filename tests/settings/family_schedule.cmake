# Schedule records, the time fields, the day-period editor and the week schedule grid.
halvern_test(tst_schedule_records SOURCES tst_schedule_records.cpp LIBS HalvernSvc)
foreach(case tst_rec_plan_time_section tst_rec_plan_grid)
    halvern_test(${case} SOURCES ${case}.cpp LIBS ui_settings)
endforeach()
halvern_test(tst_rec_plan_screens SOURCES tst_rec_plan_screens.cpp
    LIBS ui_settings ui_shell halvern_testsupport_screen XVFB)
target_compile_definitions(tst_rec_plan_screens INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_rec_plan_screens halvern_runtime_files)
