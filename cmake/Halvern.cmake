# Shared helpers for the client's targets.

# Precompiled Qt headers, built once and shared. A header compiled per target cost
# a full parse of QtWidgets in every test program; REUSE_FROM lets every target use
# one of these instead. A user must define at least the donor's Qt macros (GCC drops
# the header with an -Winvalid-pch warning otherwise): widget libraries take
# halvern_pch_widgets, libraries that link only Qt Core halvern_pch_core, the tests
# (all of which link Qt Widgets through the test site) halvern_pch_test. Compile options
# come from the directory, so the donors and their users are built alike.
if(HALVERN_PCH)
    set(HALVERN_PCH_STUB ${CMAKE_BINARY_DIR}/halvern_pch_stub.cpp)
    if(NOT EXISTS ${HALVERN_PCH_STUB})
        file(WRITE ${HALVERN_PCH_STUB} "// Lets the shared precompiled headers build.\n")
    endif()
    add_library(halvern_pch_core OBJECT ${HALVERN_PCH_STUB})
    target_link_libraries(halvern_pch_core PRIVATE Qt5::Core)
    target_precompile_headers(halvern_pch_core PRIVATE <QtCore/QtCore>)
    add_library(halvern_pch_widgets OBJECT ${HALVERN_PCH_STUB})
    target_link_libraries(halvern_pch_widgets PRIVATE Qt5::Core Qt5::Gui Qt5::Widgets)
    target_precompile_headers(halvern_pch_widgets PRIVATE
        <QtCore/QtCore>
        <QtGui/QtGui>
        <QtWidgets/QtWidgets>)
    # The tests' header also holds the test site's and with it the whole service API, which
    # about a third of a test file's own parse went to (every test links the test site).
    add_library(halvern_pch_test OBJECT ${HALVERN_PCH_STUB})
    target_link_libraries(halvern_pch_test PRIVATE Qt5::Core Qt5::Gui Qt5::Widgets Qt5::Test)
    target_include_directories(halvern_pch_test PRIVATE
        ${CMAKE_SOURCE_DIR}/service_api ${CMAKE_SOURCE_DIR}/service_sim/control ${CMAKE_SOURCE_DIR}/tests/support)
    target_precompile_headers(halvern_pch_test PRIVATE
        <QtCore/QtCore>
        <QtGui/QtGui>
        <QtWidgets/QtWidgets>
        <QtTest/QtTest>
        <test_site.h>)
    set_target_properties(halvern_pch_core halvern_pch_widgets halvern_pch_test PROPERTIES
        AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    # clang records the headers' times in the header it writes and rejects it when one is
    # newer, which a copy from ccache (or another clone's) always is for cmake_pch.hxx.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        foreach(donor halvern_pch_core halvern_pch_widgets halvern_pch_test)
            target_compile_options(${donor} PRIVATE -Xclang -fno-pch-timestamp)
        endforeach()
    endif()
endif()

# halvern_pch(target [CORE|TEST]): use a shared precompiled header.
function(halvern_pch target)
    if(NOT HALVERN_PCH)
        return()
    endif()
    if(ARGV1 STREQUAL "CORE")
        target_precompile_headers(${target} REUSE_FROM halvern_pch_core)
    elseif(ARGV1 STREQUAL "TEST")
        target_precompile_headers(${target} REUSE_FROM halvern_pch_test)
    else()
        target_precompile_headers(${target} REUSE_FROM halvern_pch_widgets)
    endif()
endfunction()

# Unity builds: the sources of one target are compiled a batch at a time, so the Qt
# headers are parsed once per batch instead of once per file. HALVERN_UNITY=OFF
# compiles file by file (a developer chasing a name clash or a slow file).
option(HALVERN_UNITY "Compile each target's sources in batches" ON)
set(HALVERN_UNITY_BATCH 8 CACHE STRING "Sources per unity batch")
set(HALVERN_TEST_UNITY_BATCH 32 CACHE STRING "Test files per unity batch")
function(halvern_unity target)
    if(HALVERN_UNITY)
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${HALVERN_UNITY_BATCH})
    endif()
endfunction()

# halvern_ui_library(name SOURCES...): one shared library of a client area, in lib/
# beside the program; the program, the tests and the benchmarks link it, none copies it.
function(halvern_ui_library name)
    add_library(${name} SHARED ${ARGN})
    halvern_unity(${name})
    # moc runs once the area's fragments have added their sources too.
    cmake_language(EVAL CODE "cmake_language(DEFER CALL halvern_moc_library [[${name}]])")
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC service_api Qt5::Core Qt5::Gui Qt5::Widgets)
    halvern_pch(${name})
    set_property(GLOBAL APPEND PROPERTY HALVERN_UI_LIBRARIES ${name})
endfunction()

# halvern_moc(target SOURCES...): moc for a test program or an area library, run directly.
# AUTOMOC's step per target (a CMake process, a compiler call for its predefined macros,
# moc following every Qt include, a near-empty extra compile for a test) cost seconds per
# target and reran for the whole library when one of its files changed; moc on the file
# alone gives the same output. A file.cpp with a meta-object class includes "file.moc"; a
# header's meta code is compiled as moc_file.cpp (in the library's unity batches). AUTOUIC
# stays on only for a target whose files include a generated form header. Which files need
# moc is read when CMake configures (a new Q_OBJECT is picked up by the rerun an edited
# CMakeLists or a clean build does).
function(halvern_moc target)
    set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_moc)
    set(files)
    foreach(src ${ARGN})
        get_filename_component(path ${src} ABSOLUTE)
        list(APPEND files ${path})
        # A header of the same name beside a .cpp, as AUTOMOC looks for it.
        get_filename_component(ext ${path} LAST_EXT)
        if(ext STREQUAL ".cpp")
            string(REGEX REPLACE "\\.cpp$" ".h" header ${path})
            if(EXISTS ${header} AND NOT header IN_LIST ARGN)
                list(APPEND files ${header})
            endif()
        endif()
    endforeach()
    list(REMOVE_DUPLICATES files)
    set(uic OFF)
    foreach(path ${files})
        file(READ ${path} text)
        if(text MATCHES "#include \"ui_")
            set(uic ON)
        endif()
        if(NOT text MATCHES "(^|\n)[ \t]*(Q_OBJECT|Q_GADGET|Q_NAMESPACE)")
            continue()
        endif()
        get_filename_component(base ${path} NAME_WE)
        get_filename_component(ext ${path} LAST_EXT)
        if(ext STREQUAL ".cpp")
            set(out ${out_dir}/${base}.moc)
        else()
            set(out ${out_dir}/moc_${base}.cpp)
        endif()
        # Q_INTERFACES needs the interface's declaration from the included headers, and a
        # library's signals register pointer arguments of the QObject classes they include.
        set(includes)
        if(HALVERN_MOC_INCLUDES OR text MATCHES "Q_INTERFACES")
            set(includes "-I$<JOIN:$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>,$<SEMICOLON>-I>"
                "-D$<JOIN:$<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>,$<SEMICOLON>-D>")
        endif()
        file(RELATIVE_PATH shown ${CMAKE_SOURCE_DIR} ${path})
        add_custom_command(OUTPUT ${out}
            COMMAND Qt5::moc ${includes} ${path} -o ${out}
            DEPENDS ${path} Qt5::moc
            COMMENT "moc ${shown}" VERBATIM COMMAND_EXPAND_LISTS)
        target_sources(${target} PRIVATE ${out})
    endforeach()
    target_include_directories(${target} PRIVATE ${out_dir})
    set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC ${uic})
endfunction()

# halvern_moc_library(target): halvern_moc over every source file of an area library, with
# the library's include paths and definitions.
function(halvern_moc_library target)
    set(HALVERN_MOC_INCLUDES ON)
    get_target_property(sources ${target} SOURCES)
    set(files)
    foreach(src ${sources})
        get_filename_component(path ${src} ABSOLUTE)
        if(path MATCHES "\\.(h|cpp)$" AND EXISTS ${path})
            list(APPEND files ${path})
        endif()
    endforeach()
    halvern_moc(${target} ${files})
endfunction()

# halvern_add_ctest(name xvfb command...): one CTest test in the tests' environment, under
# its own Xvfb when xvfb is true; sets display in the caller to the display it starts at.
function(halvern_add_ctest name xvfb)
    if(xvfb)
        # Each test starts looking for a free display at a number of its own: tests run in
        # parallel, and two xvfb-run -a started at once can pick the same display. No reset
        # when the last client leaves: a loaded server resetting refuses whoever connects then,
        # and a program test's window-tree polls leave it without clients many times a second.
        get_property(display GLOBAL PROPERTY HALVERN_XVFB_DISPLAY)
        if(NOT display)
            set(display 110)
        endif()
        math(EXPR next "${display} + 10")
        set_property(GLOBAL PROPERTY HALVERN_XVFB_DISPLAY ${next})
        add_test(NAME ${name} COMMAND xvfb-run -a -n ${display} -s "-screen 0 1920x1080x24 -noreset" ${ARGN})
        set(platform xcb)
    else()
        add_test(NAME ${name} COMMAND ${ARGN})
        set(platform offscreen)
    endif()
    # No session bus: without an address libdbus forks a child to look for one when the
    # first window shows, and in a threaded sanitized process that child can hang.
    # No GL integration: the tests draw nothing through GL, and probing whatever GL driver
    # the machine has loads and unloads it, leaking what the sanitizer then reports.
    set_tests_properties(${name} PROPERTIES TIMEOUT ${HALVERN_TEST_TIMEOUT} ENVIRONMENT
        "QT_QPA_PLATFORM=${platform};QT_XCB_GL_INTEGRATION=none;LANG=C.UTF-8;DBUS_SESSION_BUS_ADDRESS=disabled:;HALVERN_CLIP_CACHE=${CMAKE_BINARY_DIR}/clip-cache;HALVERN_PLAYER_NICE=0;QTEST_FUNCTION_TIMEOUT=${HALVERN_TEST_FUNCTION_TIMEOUT}")
    set(display ${display} PARENT_SCOPE)
endfunction()

# halvern_test_cost(name tests...): the costliest start first, also in a new build folder
# (the figure of name in tests/costs.txt, given to each of tests).
function(halvern_test_cost name)
    list(FILTER HALVERN_TEST_COSTS INCLUDE REGEX "^${name} ")
    if(HALVERN_TEST_COSTS)
        string(REPLACE " " ";" cost "${HALVERN_TEST_COSTS}")
        list(GET cost 1 cost)
        set_tests_properties(${ARGN} PROPERTIES COST ${cost})
    endif()
endfunction()

# halvern_test(name SOURCES... LIBS libs... [XVFB]): a Qt Test case run by CTest.
# The tests of a folder are linked into one program, <folder>_tests (those that link
# halvern_testsupport_screen, and with it the whole client, into <folder>_screen_tests),
# whose sources are compiled in unity batches: a link and a parse of the same headers per
# batch instead of per test. Each test's name is a hard link to its program in bin/tests,
# and the program runs the test it is started as (tests/support/test_main.h), so every
# test still runs as a program of its own. `name` is an INTERFACE target carrying what the
# test adds to its program: libraries, definitions and include folders (INTERFACE),
# AUTOUIC_SEARCH_PATHS, ENABLE_EXPORTS and add_dependencies().
# Tests run on the offscreen platform unless XVFB asks for a real X server. A program's
# time limit is CTest's, HALVERN_TEST_TIMEOUT unless raised: on two busy cores the
# sanitized programs with the most cases take up to 300 s (tst_face_alarm_records 296 s),
# so the limit is twice that. Qt Test's own limit per function (five minutes) is set past
# the longest of those, so that it never ends a slow run first.
set(HALVERN_TEST_TIMEOUT 600)
set(HALVERN_TEST_FUNCTION_TIMEOUT 1800000)
file(STRINGS ${CMAKE_SOURCE_DIR}/tests/costs.txt HALVERN_TEST_COSTS REGEX "^tst_")
function(halvern_test name)
    cmake_parse_arguments(T "XVFB" "" "SOURCES;LIBS" ${ARGN})
    get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    if("halvern_testsupport_screen" IN_LIST T_LIBS)
        set(program ${folder}_screen_tests)
    else()
        set(program ${folder}_tests)
    endif()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${T_LIBS})
    set(sources)
    foreach(src ${T_SOURCES})
        get_filename_component(path ${src} ABSOLUTE)
        list(APPEND sources ${path})
    endforeach()
    get_property(programs DIRECTORY PROPERTY HALVERN_TEST_PROGRAMS)
    if(NOT program IN_LIST programs)
        set_property(DIRECTORY APPEND PROPERTY HALVERN_TEST_PROGRAMS ${program})
        cmake_language(EVAL CODE "cmake_language(DEFER CALL halvern_test_program [[${program}]])")
    endif()
    set_property(DIRECTORY APPEND PROPERTY HALVERN_TESTS_${program} ${name})
    set_property(DIRECTORY APPEND PROPERTY HALVERN_TEST_SOURCES_${program} ${sources})
    set(file ${HALVERN_BIN_DIR}/tests/${name})
    halvern_add_ctest(${name} "${T_XVFB}" ${file})
    set(tests ${name})
    # A screenshot test runs again in Chinese (${name}_chs): every text it shoots must fit
    # in both languages.
    set(shoots FALSE)
    if(T_XVFB AND "halvern_testsupport_screen" IN_LIST T_LIBS)
        foreach(source ${T_SOURCES})
            get_filename_component(source ${source} ABSOLUTE)
            file(STRINGS ${source} shots REGEX "Shoot(Screen|Page)")
            if(shots)
                set(shoots TRUE)
            endif()
        endforeach()
    endif()
    if(shoots)
        math(EXPR display "${display} + 5")
        add_test(NAME ${name}_chs COMMAND xvfb-run -a -n ${display} -s "-screen 0 1920x1080x24 -noreset" ${file})
        get_test_property(${name} ENVIRONMENT environment)
        set_tests_properties(${name}_chs PROPERTIES TIMEOUT ${HALVERN_TEST_TIMEOUT} ENVIRONMENT "${environment};HALVERN_TEST_LANG=Chs")
        list(APPEND tests ${name}_chs)
    endif()
    halvern_test_cost(${name} ${tests})
endfunction()

# halvern_test_program(program): the program of a folder's tests, made once the folder has
# added them all.
function(halvern_test_program program)
    get_property(tests DIRECTORY PROPERTY HALVERN_TESTS_${program})
    get_property(sources DIRECTORY PROPERTY HALVERN_TEST_SOURCES_${program})
    list(REMOVE_DUPLICATES sources)
    add_executable(${program} ${sources})
    halvern_moc(${program} ${sources})
    target_link_libraries(${program} PRIVATE ${tests} halvern_testmain halvern_pics halvern_testsupport Qt5::Test)
    set_target_properties(${program} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${HALVERN_BIN_DIR}/tests
        BUILD_RPATH "$ORIGIN/../lib")
    halvern_pch(${program} TEST)
    halvern_unity(${program})
    if(HALVERN_UNITY)
        set_target_properties(${program} PROPERTIES UNITY_BUILD_BATCH_SIZE ${HALVERN_TEST_UNITY_BATCH})
    endif()
    # GCC takes a test file included by its batch for a header, and warns that its test class
    # has a member of a type from the file's anonymous namespace; each file is included once.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${program} PRIVATE -Wno-subobject-linkage)
    endif()
    # Forms of the folder's own area, for the tests' and their fixtures' generated headers.
    get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    set(search_paths)
    if(EXISTS ${CMAKE_SOURCE_DIR}/code/UI/${folder})
        list(APPEND search_paths ${CMAKE_SOURCE_DIR}/code/UI/${folder})
    endif()
    set(dependencies)
    set(links)
    foreach(test ${tests})
        get_target_property(paths ${test} AUTOUIC_SEARCH_PATHS)
        if(paths)
            list(APPEND search_paths ${paths})
        endif()
        get_target_property(depends ${test} MANUALLY_ADDED_DEPENDENCIES)
        if(depends)
            list(APPEND dependencies ${depends})
        endif()
        get_target_property(exports ${test} ENABLE_EXPORTS)
        if(exports)
            set_target_properties(${program} PROPERTIES ENABLE_EXPORTS ON)
        endif()
        set(link ${HALVERN_BIN_DIR}/tests/${test})
        list(APPEND links COMMAND ${CMAKE_COMMAND} -E rm -f ${link}
            COMMAND ${CMAKE_COMMAND} -E create_hardlink $<TARGET_FILE:${program}> ${link})
    endforeach()
    if(search_paths)
        list(REMOVE_DUPLICATES search_paths)
        set_target_properties(${program} PROPERTIES AUTOUIC_SEARCH_PATHS "${search_paths}")
    endif()
    if(dependencies)
        list(REMOVE_DUPLICATES dependencies)
        add_dependencies(${program} ${dependencies})
    endif()
    add_custom_command(TARGET ${program} POST_BUILD ${links} VERBATIM)
endfunction()
