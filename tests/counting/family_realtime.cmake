# The realtime tab against the stand-in and its media engine: the page, register, marks,
# full screen and page hooks, and the counting cycle.
foreach(case tst_passenger_real tst_passenger_cycle)
    halvern_test(${case} SOURCES ${case}.cpp counting_fixture.h zone_scope.h LIBS ui_counting HalvernSvcControl)
    # The form header comes from the library's own generated headers.
    set_target_properties(${case} PROPERTIES AUTOUIC OFF)
    target_include_directories(${case} INTERFACE ${CMAKE_SOURCE_DIR}/tests/trees
        ${CMAKE_BINARY_DIR}/code/UI/counting/ui_counting_autogen/include)
endforeach()
