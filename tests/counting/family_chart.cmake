# The report chart and its hover note.
halvern_test(tst_custom_plot_ex SOURCES tst_custom_plot_ex.cpp chart_host.h zone_scope.h LIBS ui_counting)
# The chart under Xvfb, kept as PNGs under the build tree.
halvern_test(tst_report_chart_screens SOURCES tst_report_chart_screens.cpp chart_host.h zone_scope.h
    LIBS ui_counting halvern_testsupport_screen XVFB)
target_compile_definitions(tst_report_chart_screens INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_report_chart_screens halvern_runtime_files)
