// The playback lists and their dialogs under a real X server with the shipped style
// sheet, kept as PNGs; and the tag dialog, which bypasses the window manager, taking
// typed keys.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStyleFactory>
#include <QtTest>
#include <memory>

#include "lists_fixture.h"
#include "playback_custom_tag.h"
#include "playback_file_view.h"
#include "playback_lock_detail.h"
#include "playback_lock_file.h"
#include "playback_tag_view.h"
#include "screen_shot.h"
#include "test_main.h"
#include "tree_view_ex.h"

namespace tst_playback_lists_screens {

using namespace lists;

namespace {
const CHN_ID kNvr = MakeChnId(1, 1);

// Blocks until the tool ends. A tool that cannot be started, runs past kServiceWaitMs or exits
// with a nonzero code yields false, so the caller's QVERIFY stops the test there.
bool XDoTool(const QStringList& args)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), args);
    return tool.waitForFinished(kServiceWaitMs) && tool.exitCode() == 0;
}

// Whether an image holds more than a couple of colours.
bool Busy(const QImage& image)
{
    QSet<QRgb> colours;
    // Steps of two in both directions read about a quarter of the pixels, which is enough to tell
    // a drawn window from a flat one.
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    }
    // Nine distinct colours are the least that pass, so a window grabbed blank or as a single fill
    // fails.
    return colours.size() > 8;
}
} // namespace

class TstPlaybackListsScreens : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void shots_data();
    void shots();
    void tagDialogTakesTyping();

private:
    // Made once in initTestCase and shared by the whole run, unlike a per-test site, because the
    // tests here search it and do not change its records.
    TestSite* m_site = nullptr;
};

void TstPlaybackListsScreens::initTestCase()
{
    FixZone();
    // A fixed base style keeps the shots independent of the desktop's default one. QApplication
    // takes ownership of the style object.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QVERIFY(ApplyShippedStyleSheet());
    // QImage::save does not create directories, so the target must exist before the first shot.
    // mkpath also succeeds when it is already there.
    QVERIFY(QDir().mkpath(QStringLiteral(HALVERN_SCREENSHOT_DIR)));
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    // Noon of the following day puts the whole of kDay in the past for the searches below.
    SimControl::SetNow(At(kDay.addDays(1), 12));
}

void TstPlaybackListsScreens::cleanupTestCase()
{
    delete m_site;
}

void TstPlaybackListsScreens::shots_data()
{
    // The value does double duty: shots picks its branch by it and names the PNG after it, so a
    // new row needs a matching branch or it falls into the final else.
    QTest::addColumn<QString>("name");
    QTest::newRow("files") << "playback_file_list";
    QTest::newRow("tags") << "playback_tag_list";
    QTest::newRow("locks") << "playback_lock_list";
    QTest::newRow("tag dialog") << "playback_tag_dialog";
    QTest::newRow("lock dialog") << "playback_lock_dialog";
}

void TstPlaybackListsScreens::shots()
{
    QFETCH(QString, name);
    CServiceManager* svc = CServiceManager::GetInstance();
    const int begin = At(kDay, 0);
    const int end = At(kDay, 23, 59, 59);
    // Each branch hands its widget over right after creating it, so a failed check, which returns
    // from the function, still deletes it.
    std::unique_ptr<QWidget> window;
    if (name == "playback_file_list") {
        auto* list = new PlaybackFileView;
        window.reset(list);
        QMap<RECORD_SRC_E, RECORD_LIST> day;
        QCOMPARE(svc->AvSearchRecord(kNvr, 1, 18, begin, end, day[RECORD_SRC_CENTER]), 0);
        QCOMPARE(svc->AvSearchRecord(kNvr, 4, 18, begin, end, day[RECORD_SRC_BACKUP]), 0);
        // The third record is taken by std::next below, which must not run past the end of the
        // list.
        QVERIFY(day[RECORD_SRC_CENTER].size() > 3);
        list->SetDayRecords(kNvr, kDay, &day);
        list->SetPlaySource(1);
        const CRecordBean& third = *std::next(day[RECORD_SRC_CENTER].begin(), 2);
        // The middle of the third record, so 100 to 160 would give 130. Halving the difference
        // also avoids adding two epoch times, whose sum would not fit a 32-bit int.
        list->SetPlayTime(third.nBegin + (third.nEnd - third.nBegin) / 2);
        list->View()->expandAll();
        const QModelIndex chn = list->Model()->index(0, 0);
        list->View()->setCurrentIndex(list->Model()->index(1, 0, chn));
        list->resize(270, 447);
    } else if (name == "playback_tag_list") {
        auto* list = new PlaybackTagView;
        window.reset(list);
        RECORDTAG_LIST tags;
        QCOMPARE(svc->AvSearchRecordTags(kNvr, 1, begin, end, "", tags), 0);
        list->SetTags(kNvr, kDay, tags, 1);
        list->View()->expandAll();
        list->View()->setCurrentIndex(list->Model()->index(0, 0, list->Model()->index(0, 0)));
        list->resize(262, 437);
    } else if (name == "playback_lock_list") {
        auto* list = new PlaybackLockFile;
        window.reset(list);
        RECORDLOCK_LIST locks;
        // The range starts a day before kDay, so locks of both days can appear in the list.
        QCOMPARE(svc->AvSearchLockedRecord(kNvr, At(kDay.addDays(-1), 0), end, 1, locks), 0);
        list->SetLocks(kNvr, locks);
        list->View()->expandAll();
        list->View()->setCurrentIndex(list->Model()->index(1, 0, list->Model()->index(0, 0)));
        list->resize(228, 378);
    } else if (name == "playback_tag_dialog") {
        auto* dialog = new PlaybackCustomTag;
        window.reset(dialog);
        dialog->SetInfo("Gate opened", At(kDay, 10, 20, 30));
    } else {
        auto* dialog = new PlaybackLockDetail;
        window.reset(dialog);
        // Built by hand instead of searched for, so strId stays unset and the dialog shows a new
        // lock, not a stored one.
        CPlaybackLockInfo lock;
        lock.lChnId = kNvr;
        lock.nBegin = At(kDay, 8);
        lock.nEnd = At(kDay, 8, 30);
        lock.strRemarks = "Delivery check";
        dialog->SetLockInfo(&lock);
    }
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Exposure only means the window is on screen. The extra wait runs the event loop so that late
    // layout and painting are done before the grab.
    QTest::qWait(200);
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        // Hidden buttons may never have been laid out, so their size says nothing.
        if (!button->isVisible())
            continue;
        QVERIFY2(button->width() >= 16 && button->height() >= 16, qPrintable(button->objectName()));
    }
    const QImage shot = window->grab().toImage();
    // Checked before saving, so a blank grab fails the row and leaves no new PNG behind.
    QVERIFY(Busy(shot));
    const QString path = QStringLiteral(HALVERN_SCREENSHOT_DIR) + QLatin1Char('/') + name + QStringLiteral(".png");
    QVERIFY(shot.save(path));
}

void TstPlaybackListsScreens::tagDialogTakesTyping()
{
    // The pointer away from the dialog, so keys reach it only through the input focus.
    QVERIFY(XDoTool({"mousemove", "1900", "1060"}));
    PlaybackCustomTag dialog;
    // The name starts empty, so the text compared at the end can come from the typed keys alone.
    dialog.SetInfo("", At(kDay, 9));
    dialog.move(100, 100);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The tool types into whichever window holds the focus, so typing before the dialog is active
    // would send the keys elsewhere.
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isActiveWindow(), kServiceWaitMs);
    QVERIFY(XDoTool({"type", "--delay", "30", "Gate"}));
    QLineEdit* name = dialog.findChild<QLineEdit*>("lineEdit_tagName");
    // The keys queue up while XDoTool blocks this thread, and the dialog handles them once the
    // event loop runs again. Hence the polling.
    QTRY_COMPARE_WITH_TIMEOUT(name->text(), QString("Gate"), kServiceWaitMs);
}

HALVERN_TEST_MAIN(TstPlaybackListsScreens)
#include "tst_playback_lists_screens.moc"
} // namespace tst_playback_lists_screens
