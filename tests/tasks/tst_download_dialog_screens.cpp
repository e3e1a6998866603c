// Screenshots of the download and clip dialogs over a host window, with the shipped
// style sheet, under a real X server.
#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QtTest>

#include "custom_table_wdt.h"
#include "download_fixture.h"
#include "record_cut.h"
#include "record_download.h"
#include "screen_shot.h"
#include "shot_checks.h"
#include "test_main.h"

namespace tst_download_dialog_screens {

using namespace download_test;

namespace {
const CHN_ID kChnA = MakeChnId(1, 1);
const CHN_ID kChnB = MakeChnId(1, 2);

// A shot of the dialog once painted; it shows texts and no blank button.
void Shoot(QDialog* dlg, const char* name, const QStringList& texts)
{
    // QVERIFY and QCOMPARE return from this helper alone, not from the calling test, so both tests
    // make Shoot their last step.
    QVERIFY(WaitPainted(dlg));
    const QImage shot = ShootScreen(dlg, QStringLiteral(HALVERN_SCREENSHOT_DIR), QLatin1String(name));
    QVERIFY(HasContent(shot));
    QCOMPARE(MissingText(shot, dlg, texts), QString());
    QCOMPARE(FirstBlankButton(dlg), QString());
}
} // namespace

// The site and the host window are made once and shared by both tests. Each dialog gets its
// records, tags and locks through its constructor and has the host as parent.
class TstDownloadDialogScreens : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void downloadDialog_data();
    void downloadDialog();
    void clipDialog();

private:
    TestSite* m_site = nullptr;
    QWidget* m_host = nullptr;
};

void TstDownloadDialogScreens::initTestCase()
{
    // The zone comes before OpenSite, which sets the clock to At(12): that is local time, 04:00
    // UTC in this zone.
    UseTestZone();
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir().mkpath(QStringLiteral(HALVERN_SCREENSHOT_DIR)));
    OpenSite(m_site);
    // A failed check inside OpenSite returns from OpenSite only; without this test the host would
    // still be built on a broken site.
    if (QTest::currentTestFailed())
        return;
    m_host = new QWidget;
    m_host->setObjectName(QStringLiteral("MainFrame"));
    m_host->resize(1280, 800);
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host));
}

void TstDownloadDialogScreens::cleanupTestCase()
{
    // Both pointers are still null when initTestCase stopped early, and deleting null does
    // nothing.
    delete m_host;
    delete m_site;
}

void TstDownloadDialogScreens::downloadDialog_data()
{
    // The row name is also the name handed to Shoot for the picture, so it has to be unique. The
    // first two rows share search type 0 and differ only in the tab clicked.
    QTest::addColumn<int>("searchType");
    QTest::addColumn<QString>("tab");
    QTest::newRow("record_download_file") << 0 << "By File";
    QTest::newRow("record_download_time") << 0 << "By Time";
    QTest::newRow("record_download_tag") << 100 << "By Tag";
    QTest::newRow("record_download_lock") << 200 << "By Lock";
}

void TstDownloadDialogScreens::downloadDialog()
{
    QFETCH(int, searchType);
    QFETCH(QString, tab);
    QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>> records;
    records[kChnA][RECORD_SRC_E(1)] = {Rec(kChnA, At(8), At(8, 10), 1, 0), Rec(kChnA, At(9), At(9, 45), 1, 1)};
    records[kChnA][RECORD_SRC_E(2)] = {Rec(kChnA, At(10), At(10, 5), 2, 10)};
    records[kChnB][RECORD_SRC_E(1)] = {Rec(kChnB, At(11), At(11, 30), 1, 0)};
    CPlaybackTagInfo tag;
    tag.nTime = At(8, 5);
    tag.strName = "Door";
    CPlaybackLockInfo lock;
    lock.nBegin = At(9);
    lock.nEnd = At(9, 2);
    lock.strRemarks = "Kept";
    RecordDownload d(records, Rec(kChnA, At(0), At(23, 59) + 59, 0, 18), {{kChnA, {tag, tag}}}, {{kChnB, {lock}}},
        searchType, m_host);
    d.show();
    // The tab buttons share one object name, so the text picks the one to press.
    for (QPushButton* b : d.findChildren<QPushButton*>(QStringLiteral("CustomTabBtn2")))
        if (b->text() == tab)
            b->click();
    if (tab == QLatin1String("By Time"))
        d.findChild<QPushButton*>(QStringLiteral("btn_Add"))->click();
    // findChildren also returns tables on pages not in front. Those without rows are skipped, as
    // they have no row 0 to tick.
    for (CustomTableWdt* table : d.findChildren<CustomTableWdt*>())
        if (table->rowCount() > 0)
            table->SetRowChecked(0, true);
    Shoot(&d, QTest::currentDataTag(), {tab});
}

void TstDownloadDialogScreens::clipDialog()
{
    RecordCut d(kChnA, At(8), At(8, 2), 1, 18, m_host);
    d.show();
    Shoot(&d, "record_cut", {"OK"});
}

HALVERN_TEST_MAIN(TstDownloadDialogScreens)
#include "tst_download_dialog_screens.moc"
} // namespace tst_download_dialog_screens
