# The network keyboard page.
halvern_test(tst_keyboard_page SOURCES tst_keyboard_page.cpp LIBS ui_devcfg)
