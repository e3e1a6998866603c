# The live grid and its view sequences against the stand-in and its media engine.
foreach(case tst_live_grid tst_view_sequences)
    halvern_test(${case} SOURCES ${case}.cpp live_grid_fixture.h LIBS ui_live HalvernSvcControl)
endforeach()
