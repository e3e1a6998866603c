// The operation log page after an "admin" login and "Log Details", on a real X server
// with the shipped style sheet.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QtTest>

#include "app_startup.h"
#include "log_detail_info_dlg.h"
#include "log_form.h"
#include "log_model.h"
#include "pop_info.h"
#include "screen_shot.h"
#include "shot_checks.h"
#include "svc_common_util.h"
#include "table_view_ex.h"
#include "test_main.h"
#include "test_site.h"
#include "txt_err_code.h"
#include "txt_log_str.h"
#include "svc_player.h"

namespace tst_log_screens {

// Drives a simulated site through real service calls, then checks that the log page, the details
// dialog and the exported file tell the same story. One site, set up before the first test and
// deleted after the last, is shared by the tests, which Qt Test runs in declaration order. Each
// test first makes or relies on log entries, then builds a LogForm, whose model is already filled
// on construction, and compares rows by position. Screens are also captured and searched for
// missing text and blank buttons.
class TstLogScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void page();
    void details();
    void operatorRefusalsAndTheirExport();

private:
    // Owned here and created only after the style sheet and the screenshot folder are in place. If
    // an earlier check fails it stays null, and deleting null does nothing.
    TestSite* m_site = nullptr;
};

namespace {

// The widget must have painted before the capture, or the image could be empty. MissingText and
// FirstBlankButton return a description, so comparing with an empty string prints the offending
// text on failure. A failed check returns from this helper only; the calling test carries on,
// already marked as failed.
void Shoot(QWidget* w, const char* name, const QStringList& texts)
{
    QVERIFY(WaitPainted(w));
    const QImage shot = ShootScreen(w, QStringLiteral(HALVERN_SCREENSHOT_DIR), QLatin1String(name));
    QVERIFY(HasContent(shot));
    QCOMPARE(MissingText(shot, w, texts), QString());
    QCOMPARE(FirstBlankButton(w), QString());
}

} // namespace

void TstLogScreens::initTestCase()
{
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir().mkpath(QStringLiteral(HALVERN_SCREENSHOT_DIR)));
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstLogScreens::cleanupTestCase()
{
    // Pending service events are drained while the site still exists, because the delete follows
    // at once.
    SimControl::FlushEvents(kServiceWaitMs);
    delete m_site;
}

// What an operator did today is on the page's first rows: a refused login, a schedule
// saved, an account added and deleted, a refused settings reset.
void TstLogScreens::page()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    QCOMPARE(m_site->Login("op-none", "Wrong#1"), int(SVC_ERR_AUTH_FAILED));
    QCOMPARE(m_site->Login(), 0);
    const CHN_ID channel = MakeChnId(1, 2);
    CLocalRecordPlanBean plan;
    QCOMPARE(svc->CameraGetLocalRecordPlan(channel, plan), 0);
    // The plan just read is written back unchanged: the save itself is what produces the log row.
    QCOMPARE(svc->CameraSetLocalRecordPlan(channel, plan), 0);
    CUserBean user;
    user.strName = "op-new";
    user.nLevel = 2;
    CCommonUtil::Encrypt("New#Pass1", user.strPassword);
    QCOMPARE(svc->UserAddElement(user), 0);
    // The id is taken from the same bean after the add, so this line must not move above
    // UserAddElement.
    std::list<long long> ids{user.lId};
    QCOMPARE(svc->UserDelElements(ids), 0);
    QCOMPARE(m_site->Login("op-live", kDemoPassword), 0);
    // Any non-zero result passes here; the exact code, 5070, is checked later in the text of row
    // 1.
    QVERIFY(svc->ResetSysConfig(SYS_CFG_EMAIL) != 0);
    // This login becomes row 0, so any further logged action placed before the page is built
    // shifts every row index below.
    QCOMPARE(m_site->Login(), 0);

    LogForm page;
    page.resize(1280, 760);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // The eight rows this test causes have indexes 0 to 7, so they all fit on this first page of
    // 20.
    QCOMPARE(page.Model()->rowCount(), 20);
    Shoot(&page, "log_page",
        {QCoreApplication::translate("LogModel", "Log Time"), QCoreApplication::translate("LogModel", "Log Description"),
            QCoreApplication::translate("LogForm", "Query"), QCoreApplication::translate("LogForm", "Export"),
            page.Model()->index(0, 1).data().toString(), "/13"});
    // Newest first: admin's login, op-live's refused reset, op-live's login, the user
    // deleted and added, the schedule, admin's login, op-none's refused login.
    const auto text = [&page](int row) { return page.Model()->index(row, 2).data().toString(); };
    QCOMPARE(page.Model()->index(1, 1).data().toString(), QStringLiteral("op-live"));
    QVERIFY2(text(1).contains(QStringLiteral("(5070)")), qPrintable(text(1)));
    QVERIFY2(text(3).contains(QStringLiteral("op-new")), qPrintable(text(3)));
    QVERIFY2(text(5).contains(QStringLiteral("NVR-A-CH02")), qPrintable(text(5)));
    QCOMPARE(page.Model()->index(7, 1).data().toString(), QStringLiteral("op-none"));

    // Each filter list, open, shows every entry whole; so does the box with its longest.
    for (const char* name : {"cbxOper", "cbxSubject", "cbxResult"}) {
        auto* combo = page.findChild<QComboBox*>(QLatin1String(name));
        // A disabled box is enabled first, so that each of the three lists can be opened whatever
        // the form's initial state.
        combo->setEnabled(true);
        for (int i = 0; i < combo->count(); ++i) {
            combo->setCurrentIndex(i);
            QCOMPARE(CutTexts(combo).join(QLatin1Char('\n')), QString());
        }
        combo->showPopup();
        QTRY_VERIFY(combo->view()->isVisible());
        QCOMPARE(CutTexts(&page).join(QLatin1Char('\n')), QString());
        combo->hidePopup();
        QTRY_VERIFY(!combo->view()->isVisible());
    }
}

// The page is never shown; it only supplies the newest row's three columns to the dialog. No
// particular action is expected there, but the log must hold at least one entry.
void TstLogScreens::details()
{
    LogForm page;
    LogDetailInfoDlg dlg;
    dlg.SetInfo(page.Model()->index(0, 0).data().toString(), page.Model()->index(0, 1).data().toString(),
        page.Model()->index(0, 2).data().toString());
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QCOMPARE(dlg.size(), QSize(412, 300));
    Shoot(&dlg, "log_details",
        {QCoreApplication::translate("LogDetailInfoDlg", "Log Details"),
            QCoreApplication::translate("LogDetailInfoDlg", "Description"), page.Model()->index(0, 1).data().toString()});
}

// An operator may watch two channels and take no snapshot: he opens a third channel, takes
// a snapshot of one he may watch, and logs out. Admin's page and the file it exports show
// exactly that, each refusal with its reason and code, and the export as a text editor
// shows it.
void TstLogScreens::operatorRefusalsAndTheirExport()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    QVERIFY(SimControl::ResetSite());
    const CHN_ID ch1 = MakeChnId(1, 1), ch2 = MakeChnId(1, 2), ch3 = MakeChnId(1, 3);
    QCOMPARE(m_site->LoginAsOperator("op-two", {{0, {ch1, ch2}}}), 0);
    QWidget pane;
    // The player is given a native handle, so the pane gets a native window of its own. The pane
    // has to outlive playback, which is stopped further down while it still exists.
    pane.setAttribute(Qt::WA_NativeWindow);
    pane.resize(160, 120);
    pane.show();
    const N_HWND wnd = reinterpret_cast<N_HWND>(pane.winId());
    // The call returns 0 even though op-two may not watch channel 3. The refusal shows up only as
    // a log row.
    QCOMPARE(svc->AvPlayLive(ch3, wnd, 1), 0);
    // The pane asks again on its idle ticks.
    for (int tick = 0; tick < 3; ++tick) {
        // With the first request this makes four for channel 3, yet the expected list holds a
        // single failed row for it: repeated refusals must not fill the log.
        SimControl::Advance(30);
        QCOMPARE(svc->AvPlayLive(ch3, wnd, 1), 0);
    }
    QCOMPARE(svc->AvPlayLive(ch1, wnd, 1), 0);
    // Live play starts asynchronously, and the snapshot needs a playing window. The macro
    // re-evaluates the lambda until the status says live or the wait runs out.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            CPlayStatusBean status;
            svc->AvPlayGetStatus(wnd, status);
            return status.nPlayType == VIDEO_PLAY_LIVE;
        }(),
        kServiceWaitMs);
    std::string file;
    // Unlike the live request, a refused snapshot returns its code directly. Both refusals share
    // code 2026 and so the same reason text.
    QCOMPARE(svc->AvSnapshot(wnd, true, file), 2026);
    QCOMPARE(svc->AvStopPlay(wnd), 0);
    QCOMPARE(svc->SessionLogout(), 0);
    QCOMPARE(m_site->Login(), 0);

    LogForm page;
    page.resize(1280, 760);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const auto row = [&page](int r) {
        return QStringList{page.Model()->index(r, 1).data().toString(), page.Model()->index(r, 2).data().toString()};
    };
    const QString refusal = TxtErrCode::GetInstance()->GetErrorTextInSentence(2026);
    // Builds the sentence from the translated template, so the check holds in whichever language
    // is loaded. Passing all arguments in one arg() call keeps a percent sign in an inserted text
    // from being taken as a placeholder.
    const auto failed = [&](const QString& what) {
        return QCoreApplication::translate("LogModel", "User %1 %2, operation result: failed, reason: %3 (%4)")
            .arg(QStringLiteral("op-two"), what, refusal, QStringLiteral("2026"));
    };
    const auto done = [&](const QString& what) {
        return QCoreApplication::translate("LogModel", "User %1 %2, operation result: succeeded")
            .arg(QStringLiteral("op-two"), what);
    };
    // Fills a numbered log text with its parameter. For the snapshot, code(52, "NVR-A-CH01") gives
    // the action, which failed() then wraps with user, reason and code; login and logout rows use
    // the text unwrapped.
    const auto code = [](int c, const QString& p1) { return TxtLogStr::GetInstance()->GetLogText(c).arg(p1); };
    // Newest first: admin's login, then what op-two did.
    const QList<QStringList> expected = {
        {"op-two", code(2, "op-two")},
        {"op-two", done(code(44, "NVR-A-CH01"))},
        {"op-two", failed(code(52, "NVR-A-CH01"))},
        {"op-two", done(code(42, "NVR-A-CH01"))},
        {"op-two", failed(code(42, "NVR-A-CH03"))},
        {"op-two", code(0, "op-two")},
    };
    // The offset of 1 skips admin's login in row 0, so expected[0], the logout, is compared with
    // row 1.
    for (int r = 0; r < expected.size(); ++r)
        QCOMPARE(row(r + 1), expected[r]);
    Shoot(&page, "log_page_refusals",
        {QCoreApplication::translate("LogModel", "Log Description"), QCoreApplication::translate("LogForm", "Export")});

    // The language suffix keeps runs in different languages from overwriting each other's file:
    // with no language set the name is log_export.csv.
    const QString path = QDir(QStringLiteral(HALVERN_SCREENSHOT_DIR)).filePath(
        QStringLiteral("log_export%1.csv").arg(ShotLanguage().isEmpty() ? QString() : "_" + ShotLanguage().toLower()));
    // Replaces the file dialog, which would otherwise wait for a user. The lambda holds path by
    // reference, so it is removed again right after the click.
    LogForm::SetFileChooser([&](QWidget*, const QString&, const QString&, const QString&) { return path; });
    PopInfo* pop = PopInfo::GetInstance();
    // The notice object is a singleton attached to this local page, hence the release below before
    // the page is destroyed.
    pop->SetMainFrame(&page, 1920);
    QAbstractButton* exportBtn = page.findChild<QAbstractButton*>(QStringLiteral("exportBtn"));
    QTest::mouseClick(exportBtn, Qt::LeftButton);
    LogForm::SetFileChooser(nullptr);
    // The notice names the file written, with the link to its folder.
    QTRY_VERIFY_WITH_TIMEOUT(pop->isVisible(), kServiceWaitMs);
    QString shownPath;
    CCommonUtil::ConvertFolderPath(path, shownPath);
    QString notice;
    // Several labels may carry this object name; the word-wrapped one holds the message.
    // Zero-width spaces, which only permit line breaks, are stripped so that the path compares
    // exactly.
    for (QLabel* label : pop->findChildren<QLabel*>(QStringLiteral("Infolabel")))
        if (label->wordWrap())
            notice = label->text().remove(QChar(0x200B));
    QCOMPARE(notice, QCoreApplication::translate("LogForm", "Logs exported successfully.") + "\n" + shownPath);
    QVERIFY(WaitPainted(pop));
    const QImage noticeShot = ShootScreen(pop, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("log_export_notice"));
    QCOMPARE(MissingText(noticeShot, pop, {QCoreApplication::translate("PopInfo", "Open Folder")}), QString());
    PopInfo::ReleaseInstance();
    QFile csv(path);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(csv.readAll()).split(QLatin1Char('\n'));
    // Total() counts the log rows; the two extra pieces are the heading line and what follows the
    // last newline.
    QCOMPARE(lines.size(), int(page.Total()) + 2);
    for (int r = 0; r < expected.size(); ++r) {
        const QString& line = lines[r + 2];
        QVERIFY2(line.contains(QStringLiteral(",op-two,")) && line.contains(expected[r][1]), qPrintable(line));
    }
    QPlainTextEdit editor;
    editor.setWindowTitle(path);
    editor.setLineWrapMode(QPlainTextEdit::NoWrap);
    // Nine lines cover the heading, admin's login, the six expected rows and one more.
    editor.setPlainText(lines.mid(0, 9).join(QLatin1Char('\n')));
    editor.resize(1280, 260);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    Shoot(&editor, "log_export_in_editor", {});
}

HALVERN_TEST_MAIN(TstLogScreens)
#include "tst_log_screens.moc"
} // namespace tst_log_screens
