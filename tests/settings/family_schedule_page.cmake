# The stand-in's schedule and template operations, the schedule dialogs, the schedule
# editor with its templates, and the recording-schedule page.
halvern_test(tst_sim_schedules SOURCES tst_sim_schedules.cpp LIBS service_api)
halvern_test(tst_rec_plan_edit SOURCES tst_rec_plan_edit.cpp schedule_fixture.h LIBS ui_settings Qt5::Sql)
halvern_test(tst_rec_plan_form SOURCES tst_rec_plan_form.cpp schedule_fixture.h LIBS ui_settings ui_tasks)
halvern_test(tst_rec_plan_page_screens SOURCES tst_rec_plan_page_screens.cpp schedule_fixture.h
    LIBS ui_settings ui_shell halvern_testsupport_screen XVFB)
target_compile_definitions(tst_rec_plan_page_screens INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_rec_plan_page_screens halvern_runtime_files)
