# The report chart and its hover note.
halvern_test(tst_custom_plot_ex SOURCES tst_custom_plot_ex.cpp chart_host.h zone_scope.h LIBS ui_counting)
