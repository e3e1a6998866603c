// Screenshots of the "Recording Download" window with the shipped style sheet, under a
// real X server: the channel tree with ticks, and both result pages after a search.
#include <QDir>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "custom_edit.h"
#include "custom_table_wdt.h"
#include "device_panel.h"
#include "download_fixture.h"
#include "multi_download_chn_panel.h"
#include "multi_download_window.h"
#include "screen_shot.h"
#include "shot_checks.h"
#include "test_main.h"
#include "tree_model.h"
#include "tree_view_ex.h"

namespace tst_multi_download_screens {

using namespace download_test;

// There is one test slot, which takes its three shots in order from the same window. The site
// opened in initTestCase() must stay alive until the window has been deleted, so both are kept as
// members and released in cleanupTestCase().
class TstMultiDownloadScreens : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void window();

private:
    void Shoot(const char* name, const QStringList& texts);

    TestSite* m_site = nullptr;
    MultiDownloadWindow* m_window = nullptr;
};

void TstMultiDownloadScreens::initTestCase()
{
    UseTestZone();
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir().mkpath(QStringLiteral(HALVERN_SCREENSHOT_DIR)));
    OpenSite(m_site);
    // A failed QVERIFY inside a helper leaves only the helper, so the failure has to be asked for
    // here before going on.
    if (QTest::currentTestFailed())
        return;
    MultiDownloadChnPanel::InstallDownloadTree();
}

void TstMultiDownloadScreens::cleanupTestCase()
{
    // The window goes first, while the site is still there. Both pointers start null, so this also
    // works when the setup stopped early.
    delete m_window;
    delete m_site;
}

// A shot of the window once painted; it shows texts and no blank button.
void TstMultiDownloadScreens::Shoot(const char* name, const QStringList& texts)
{
    QVERIFY(WaitPainted(m_window));
    const QImage shot = ShootScreen(m_window, QStringLiteral(HALVERN_SCREENSHOT_DIR), QLatin1String(name));
    QVERIFY(HasContent(shot));
    // Comparing with an empty string, instead of testing a flag, makes a failure print the text
    // that was not found.
    QCOMPARE(MissingText(shot, m_window, texts), QString());
    QCOMPARE(FirstBlankButton(m_window), QString());
}

void TstMultiDownloadScreens::window()
{
    const CHN_ID a = MakeChnId(1, 1);
    const CHN_ID b = MakeChnId(1, 2);
    // The recordings are in place before the search is pressed: two for the first channel and one,
    // 10:00 to 10:05, for the second.
    QVERIFY(SimControl::SetRecordings(a, 2, At(0), At(23, 59, 59), {{At(8), At(8, 30), 0}, {At(9), At(9, 45), 1}}));
    QVERIFY(SimControl::SetRecordings(b, 2, At(0), At(23, 59, 59), {{At(10), At(10, 5), 10}}));
    m_window = new MultiDownloadWindow(nullptr);
    m_window->show();
    auto* tree = m_window->findChild<DevicePanel*>(QStringLiteral("oGroupPanel"));
    auto* model = qobject_cast<TreeModel*>(tree->findChild<TreeViewEx*>()->model());
    for (CHN_ID chn : {a, b})
        QVERIFY(model->setData(model->FindIndex(QVariant(chn), 8), Qt::Checked, Qt::CheckStateRole));
    // The channel rows must be unfolded, because the first shot looks for "NVR-A-CH01" in the
    // picture.
    tree->findChild<TreeViewEx*>()->expandAll();
    const auto edits = m_window->findChildren<CustomDateTimeEdit*>();
    // The first editor takes the start and the second the end. The whole day covers all three
    // recordings.
    edits.at(0)->setDateTime(QDateTime::fromSecsSinceEpoch(At(0)));
    edits.at(1)->setDateTime(QDateTime::fromSecsSinceEpoch(At(23, 59, 59)));
    Shoot("multi_download_channels", {"NVR-A-CH01", "High Speed"});

    QTest::mouseClick(m_window->findChild<QPushButton*>(QStringLiteral("btnPublic")), Qt::LeftButton);
    // The search runs as a task after the click returns. Waiting for its end keeps the result
    // pages from being shot too early.
    QVERIFY(QTest::qWaitFor([this] { return !m_window->IsTaskRunning(); }, kServiceWaitMs));
    auto* tabs = m_window->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    tabs->setCurrentIndex(0);
    Shoot("multi_download_by_time", {"By Time"});
    tabs->setCurrentIndex(1);
    m_window->findChild<CustomTableWdt*>(QStringLiteral("FileTableWdt"))->SetRowChecked(1, true);
    Shoot("multi_download_by_file", {"By File"});
}

HALVERN_TEST_MAIN(TstMultiDownloadScreens)
#include "tst_multi_download_screens.moc"
} // namespace tst_multi_download_screens
