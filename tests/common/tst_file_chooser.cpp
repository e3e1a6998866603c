// The save chooser adds the filter's one suffix to a name typed without one, for the
// filters every export offers (English and Chinese); other names are kept as typed.
#include <QtTest>

#include "file_chooser.h"
#include "test_main.h"

namespace tst_file_chooser {

// Each row checks one filter and one typed name along two paths that must agree: through
// SaveFileName, where a hook returns the name instead of a dialog, and directly through
// WithFilterSuffix. The hook also records the filter it was handed, which must be the caller's,
// unchanged. FileChooser keeps the hook between calls, so it is emptied after each row.
class TstFileChooser : public QObject
{
    Q_OBJECT
private slots:
    // Runs after each data row. The hook holds references to locals of suffixAdded, so one left in
    // place would point at variables that no longer exist.
    void cleanup() { FileChooser::SetSaveHook({}); }
    void suffixAdded_data();
    void suffixAdded();
};

void TstFileChooser::suffixAdded_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    // The exports' filters.
    const char* const csv[] = {"log (*.csv)", "日志 (*.csv)", "Log(*.csv)", "日志(*.csv)", "Alarm(*.csv)",
        "Template File(*.csv)", "Alarm Records(*.csv)", "报警记录(*.csv)", "Pass-Thru Records(*.csv)",
        "通行记录(*.csv)", "Passing Records(*.csv)", "过车记录(*.csv)", "csv Files(*.csv)"};
    for (const char* filter : csv)
        QTest::addRow("%s", filter) << QString::fromUtf8(filter) << "/tmp/out/oplog_failed"
                                    << "/tmp/out/oplog_failed.csv";
    QTest::newRow("folder with a dot") << "log (*.csv)" << "/tmp/a.b/oplog" << "/tmp/a.b/oplog.csv";
    // The dot already typed is used, not doubled: "oplog." becomes "oplog.csv", not "oplog..csv".
    QTest::newRow("ends in a dot") << "log (*.csv)" << "/tmp/oplog." << "/tmp/oplog.csv";
    QTest::newRow("zip") << "Zip(*.zip)" << "/tmp/config" << "/tmp/config.zip";
    // Names the chooser keeps.
    QTest::newRow("its suffix") << "log (*.csv)" << "/tmp/oplog.csv" << "/tmp/oplog.csv";
    QTest::newRow("its suffix, capitals") << "log (*.csv)" << "/tmp/oplog.CSV" << "/tmp/oplog.CSV";
    QTest::newRow("another suffix") << "log (*.csv)" << "/tmp/oplog.txt" << "/tmp/oplog.txt";
    // An empty name means nothing was chosen and has to stay empty; with a suffix added, the
    // caller would take ".csv" for a chosen file.
    QTest::newRow("cancelled") << "log (*.csv)" << "" << "";
    QTest::newRow("several suffixes") << "map file(*.jpg *.png *.bmp)" << "/tmp/map" << "/tmp/map";
    QTest::newRow("several filters") << "csv (*.csv);;text (*.txt)" << "/tmp/out" << "/tmp/out";
    QTest::newRow("any file") << "All (*)" << "/tmp/out" << "/tmp/out";
    QTest::newRow("no filter") << "" << "/tmp/out" << "/tmp/out";
}

void TstFileChooser::suffixAdded()
{
    QFETCH(QString, filter);
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    QString asked;
    FileChooser::SetSaveHook([&](QWidget*, const QString&, const QString&, const QString& f) {
        asked = f;
        return typed;
    });
    QCOMPARE(FileChooser::SaveFileName(nullptr, "Export Log", "Log File", filter), saved);
    QCOMPARE(asked, filter);
    QCOMPARE(FileChooser::WithFilterSuffix(typed, filter), saved);
}

HALVERN_TEST_GUILESS_MAIN(TstFileChooser)
#include "tst_file_chooser.moc"
} // namespace tst_file_chooser
