# Favourites panel, its dialogs and the favourites folders of the stand-in.
foreach(case tst_collect_panel tst_favourites_dialogs tst_favourites_site)
    halvern_test(${case} SOURCES ${case}.cpp panel_fixture.h favourites_fixture.h LIBS ui_trees HalvernSvcControl)
endforeach()
# The panel and the dialogs with the shipped style sheet, kept as PNGs under the build tree.
# It checks pictures, not texts: no Chinese run is added.
halvern_test(tst_favourites_screens SOURCES tst_favourites_screens.cpp panel_fixture.h favourites_fixture.h
    LIBS ui_trees HalvernSvcControl halvern_testsupport_screen XVFB)
target_compile_definitions(tst_favourites_screens INTERFACE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
add_dependencies(tst_favourites_screens halvern_runtime_files)
