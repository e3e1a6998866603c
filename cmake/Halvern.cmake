# Shared helpers for the client's targets.

# halvern_pch(target): precompiled Qt headers, one set for every target.
function(halvern_pch target)
    if(HALVERN_PCH)
        target_precompile_headers(${target} PRIVATE
            <QtCore/QtCore>
            <QtGui/QtGui>
            <QtWidgets/QtWidgets>)
    endif()
endfunction()

# halvern_ui_library(name SOURCES...): one static library of a client area.
function(halvern_ui_library name)
    add_library(${name} STATIC ${ARGN})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC service_api Qt5::Core Qt5::Gui Qt5::Widgets)
    halvern_pch(${name})
endfunction()

# halvern_test(name SOURCES... LIBS libs... [XVFB]): a Qt Test case run by CTest.
# Tests run on the offscreen platform unless XVFB asks for a real X server.
function(halvern_test name)
    cmake_parse_arguments(T "XVFB" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} halvern_pics halvern_testsupport Qt5::Test)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${HALVERN_BIN_DIR}/tests
        BUILD_RPATH "$ORIGIN/../lib")
    halvern_pch(${name})
    if(T_XVFB)
        add_test(NAME ${name} COMMAND xvfb-run -a -s "-screen 0 1920x1080x24" $<TARGET_FILE:${name}>)
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb;LANG=C.UTF-8")
    else()
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8")
    endif()
    set_tests_properties(${name} PROPERTIES TIMEOUT 300)
endfunction()
