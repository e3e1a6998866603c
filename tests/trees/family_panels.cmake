# Device tree panel, logical channel tree panel and drag payloads, over small sites of the stand-in.
foreach(case tst_device_panel_build tst_device_panel_use tst_logic_device_panel tst_drag_payload)
    halvern_test(${case} SOURCES ${case}.cpp panel_fixture.h hook_panel.h LIBS ui_trees HalvernSvcControl)
endforeach()
