#pragma once
// The main functions of the test programs. The test files of an area are linked into one
// program, and each test's name (the file's base name, "tst_face_lib_list") is a hard
// link to it: the program runs the test its own file name names, so that every test
// still starts as a program of its own, with its own name, folder and arguments.
//
//   HALVERN_TEST_MAIN(TstFaceLibList)          as QTEST_MAIN
//   HALVERN_TEST_GUILESS_MAIN(TstSimEvents)    as QTEST_GUILESS_MAIN
//   HALVERN_TEST_APPLESS_MAIN(TstConstants)    as QTEST_APPLESS_MAIN
//   HALVERN_TEST_RUN(RunMyTest)                a main function of the file's own

#include <QtTest/QtTest>

namespace HalvernTest {

using RunFn = int (*)(int argc, char** argv);

// Records the test of the source file `file` (its base name is the test's name); returns
// true so that a file-scope constant can call it.
bool Register(const char* file, RunFn run);

} // namespace HalvernTest

#define HALVERN_TEST_RUN(run) \
    static const bool halvernTestRegistered_##run = HalvernTest::Register(__FILE__, run);

#define HALVERN_TEST_MAIN(TestObject) \
    static int HalvernTestRun_##TestObject(int argc, char* argv[]) { QTEST_MAIN_IMPL(TestObject) } \
    HALVERN_TEST_RUN(HalvernTestRun_##TestObject)

#define HALVERN_TEST_GUILESS_MAIN(TestObject) \
    static int HalvernTestRun_##TestObject(int argc, char* argv[]) \
    { \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>(); \
        QCoreApplication app(argc, argv); \
        app.setAttribute(Qt::AA_Use96Dpi, true); \
        TestObject tc; \
        QTEST_SET_MAIN_SOURCE_PATH \
        return QTest::qExec(&tc, argc, argv); \
    } \
    HALVERN_TEST_RUN(HalvernTestRun_##TestObject)

#define HALVERN_TEST_APPLESS_MAIN(TestObject) \
    static int HalvernTestRun_##TestObject(int argc, char* argv[]) \
    { \
        TestObject tc; \
        QTEST_SET_MAIN_SOURCE_PATH \
        return QTest::qExec(&tc, argc, argv); \
    } \
    HALVERN_TEST_RUN(HalvernTestRun_##TestObject)
