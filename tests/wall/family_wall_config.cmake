# The add/edit wall dialog, its decoder tree and the output format dialog on the
# stand-in (their screenshots are taken with the binding grid's).
halvern_test(tst_decoder_chnconfig SOURCES tst_decoder_chnconfig.cpp wall_config_fixture.h
    LIBS ui_wall HalvernSvcControl)
halvern_test(tst_decoder_panel SOURCES tst_decoder_panel.cpp wall_config_fixture.h
    LIBS ui_wall HalvernSvcControl XVFB)
halvern_test(tst_wall_config_dlg SOURCES tst_wall_config_dlg.cpp wall_config_fixture.h wall_binding_fixture.h
    LIBS ui_wall HalvernSvcControl)
