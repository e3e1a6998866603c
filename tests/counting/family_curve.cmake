# The realtime curve.
halvern_test(tst_custom_plot_real SOURCES tst_custom_plot_real.cpp LIBS ui_counting)
