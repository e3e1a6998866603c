# The vehicle monitoring tasks: the stand-in's task store, the task dialog and the task list.
halvern_test(tst_vehicle_sim_tasks SOURCES tst_vehicle_sim_tasks.cpp vehicle_task_sink.h LIBS HalvernSvcControl)
foreach(case tst_vehicle_task_dlg tst_vehicle_task_list)
    halvern_test(${case} SOURCES ${case}.cpp vehicle_task_fixture.h LIBS ui_vehicle HalvernSvcControl)
    target_include_directories(${case} INTERFACE ${CMAKE_SOURCE_DIR}/tests/counting)
endforeach()
# The task list and the dialog with the shipped style sheet, kept as PNGs under the build tree.
halvern_test(tst_vehicle_task_screens SOURCES tst_vehicle_task_screens.cpp vehicle_task_fixture.h
    LIBS ui_vehicle ui_shell HalvernSvcControl halvern_testsupport_screen XVFB)
target_compile_definitions(tst_vehicle_task_screens INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_vehicle_task_screens halvern_runtime_files)
