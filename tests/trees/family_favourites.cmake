# Favourites panel, its dialogs and the favourites folders of the stand-in.
foreach(case tst_collect_panel tst_favourites_dialogs tst_favourites_site)
    halvern_test(${case} SOURCES ${case}.cpp panel_fixture.h favourites_fixture.h LIBS ui_trees HalvernSvcControl)
endforeach()
# The panel and the dialogs with the shipped style sheet, kept as PNGs under the build tree.
halvern_test(tst_favourites_screens SOURCES tst_favourites_screens.cpp panel_fixture.h favourites_fixture.h
    LIBS ui_trees HalvernSvcControl XVFB)
target_compile_definitions(tst_favourites_screens PRIVATE
    HALVERN_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/artifacts/screenshots")
# The shipped look and the program's font; these shots check pictures, not texts, so no
# Chinese run is added.
target_link_libraries(tst_favourites_screens PRIVATE halvern_testsupport_screen)
add_dependencies(tst_favourites_screens halvern_runtime_files)
