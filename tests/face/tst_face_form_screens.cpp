// The face page as its host builds it, on a real X server with the shipped style sheet:
// the live tab with a demo channel playing and captured snapshots, the pass-through tab
// with a selected record, a notice over the host's window, the captures the host has the
// site generate, and the host program itself; the pictures are kept.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QScreen>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "face_form.h"
#include "face_live_form.h"
#include "face_record_passing.h"
#include "face_record_passing_detial.h"
#include "face_show_pictrue_wdt.h"
#include "live_video_manager.h"
#include "page_host.h"
#include "pic_table_widget.h"
#include "screen_shot.h"
#include "shot_checks.h"
#include "svc_common_util.h"
#include "settle_pictures.h"
#include "test_main.h"
#include "test_site.h"
#include "ui_face_form.h"
#include "ui_face_live_form.h"
#include "ui_face_record_passing.h"
#include "video_on_screen.h"
#include "video_play.h"
#include "video_types.h"

namespace tst_face_form_screens {

namespace {

// Photographs one page across several cases and checks the pictures for content, texts and blank
// buttons. initTestCase() logs in once, the first MakePage() builds the page, and later calls find
// it there. What a case leaves behind therefore carries over: hostCaptures() waits for the
// subscription that liveTab() started, and passingTab() releases the clock that liveTab() froze.
// Qt Test runs the slots in the order they are declared, so that order matters. hostProgram()
// stands apart, as it starts a separate process with its own home folder.
const QString kShotDir = QStringLiteral(HALVERN_SCREENSHOT_DIR);
const CHN_ID kFace1 = MakeChnId(11, 1);

// Looks the text up in the translation context "FaceForm", so the expected tab names follow the
// language of the run. Without a translation Qt returns the source text.
QString FaceText(const char* text)
{
    return QCoreApplication::translate("FaceForm", text);
}

} // namespace

class TstFaceFormScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void liveTab();
    void passingTab();
    void hostNotice();
    void hostCaptures();
    void hostProgram();

private:
        // As the host does: the page, its InitPage, shown as the host shows it (no captures
    // generated until a case asks for them).
    void MakePage();

    // Shared by the cases, not rebuilt for each; cleanupTestCase() lets them go.
    std::unique_ptr<TestSite> m_site;
    std::unique_ptr<FaceForm> m_page;
};

void TstFaceFormScreens::initTestCase()
{
    RegisterVideoTypes();
    // Fixes the base style under the style sheet, since Qt would otherwise choose one to suit the
    // desktop and the pictures would vary with it.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir().mkpath(kShotDir));
    m_site.reset(new TestSite);
    QVERIFY(m_site->IsValid());
    UseSmallMediaClips();
    QCOMPARE(m_site->Login(), 0);
}

void TstFaceFormScreens::cleanupTestCase()
{
    // The pointer is null when no case got as far as MakePage(). The page is closed and taken out
    // of the host while it still exists, and destroyed before the site.
    if (m_page)
        m_page->OnPageClose();
    LeaveHost();
    m_page.reset();
    m_site.reset();
}

void TstFaceFormScreens::MakePage()
{
    if (m_page)
        return;
    m_page.reset(new FaceForm);
    m_page->resize(1400, 850);
    m_page->InitPage();
    ShowInHost(m_page.get(), 0);
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
}

void TstFaceFormScreens::liveTab()
{
    MakePage();
    FaceLiveForm* live = m_page->LiveForm();
    QCOMPARE(m_page->Form()->tabWidget->currentWidget(), static_cast<QWidget*>(live));
    live->ui->oVideoPlay->OnPlayStream(kFace1, 255);
    // The waits follow the stream on its way: first the subscription, then the pane's live state,
    // then a picture on the screen.
    QTRY_COMPARE_WITH_TIMEOUT(live->SubscribedChannels(), QList<CHN_ID>{kFace1}, kServiceWaitMs);
    VideoPlay* pane = live->ui->oVideoPlay->GetPanes().at(0);
    QTRY_COMPARE_WITH_TIMEOUT(pane->GetPlayState().nPlayType, int(VIDEO_PLAY_LIVE), kServiceWaitMs);
    // An empty text means success; otherwise it says what went wrong and becomes the failure
    // message.
    const QString seen = VideoOnScreen(pane, kServiceWaitMs);
    QVERIFY2(seen.isEmpty(), qPrintable(seen));
    // With the clock frozen, the loop alone moves the time: the four captures fall at now, now +
    // 60, now + 120 and now + 180.
    SimControl::Freeze(true);
    int now = 0;
    CCommonUtil::GetCurTime(now);
    for (int i = 0; i < 4; ++i) {
        SimControl::SetNow(now + i * 60);
        QVERIFY(SimControl::InjectFaceCapture(kFace1) > 0);
    }
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    QTRY_COMPARE_WITH_TIMEOUT(live->ui->listWidget->count(), 4, kServiceWaitMs);
    QVERIFY(WaitPainted(m_page.get()));
    const QImage shot = ShootScreen(m_page.get(), kShotDir, QStringLiteral("face_page_live"));
    QVERIFY(HasContent(shot));
    // Both tabs by their names, and the newest snapshot's picture in the list.
    QCOMPARE(MissingText(shot, m_page.get(), {FaceText("Realtime Monitoring"), FaceText("Pass-Thru Records")}),
        QString());
    QListWidget* list = live->ui->listWidget;
    // visualItemRect() answers in viewport coordinates. The rectangle is mapped to the screen
    // first, and ShotRect() then turns it into the part of the picture to cut out.
    const QRect icon = list->visualItemRect(list->item(0));
    const QRect global(list->viewport()->mapToGlobal(icon.topLeft()), icon.size());
    QVERIFY(HasContent(shot.copy(ShotRect(shot, m_page.get(), global))));
    QCOMPARE(FirstBlankButton(m_page.get()), QString());
}

void TstFaceFormScreens::passingTab()
{
    MakePage();
    // Undoes the freeze that liveTab() left on the shared site.
    SimControl::Freeze(false);
    FaceRecordPassing* passing = m_page->PassingForm();
    m_page->Form()->tabWidget->setCurrentWidget(passing);
    Ui::FaceRecordPassing* ui = passing->Form();
    QTest::mouseClick(ui->btnLast1Month, Qt::LeftButton);
    passing->on_queryBtn_clicked();
    // More than the four snapshots that liveTab() injected.
    QVERIFY(passing->Total() > 4);
    FaceShowPictrueWdt* cell = ui->tableWidget->PicAt(0, 1);
    QVERIFY(cell);
    QVERIFY(WaitPainted(m_page.get()));
    QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(60, 60));
    QVERIFY(!ui->frameDetail->isHidden());
    QCOMPARE(passing->SelectedId(), cell->GetId());
    // The pictures have to settle before the shot, or it could show the detail form without its
    // photo.
    SettlePictures();
    QVERIFY(WaitPainted(m_page.get()));
    const QImage shot = ShootScreen(m_page.get(), kShotDir, QStringLiteral("face_page_passing"));
    QVERIFY(HasContent(shot));
    QVERIFY(ShotShowsWidget(shot, m_page.get(), ui->oDetailForm->findChild<QLabel*>(QStringLiteral("labelPic"))));
    QCOMPARE(MissingText(shot, m_page.get(), {FaceText("Pass-Thru Records")}), QString());
    QCOMPARE(FirstBlankButton(m_page.get()), QString());
}

// Without the main window, a refusal shows over the host's window.
void TstFaceFormScreens::hostNotice()
{
    MakePage();
    FaceRecordPassing* passing = m_page->PassingForm();
    m_page->Form()->tabWidget->setCurrentWidget(passing);
    Ui::FaceRecordPassing* ui = passing->Form();
    // Puts the end one hour before the start, for example 09:00 against 10:00, which the query
    // refuses with the notice expected below.
    ui->oEndTimeEdit->setDateTime(ui->oStartTimeEdit->dateTime().addSecs(-3600));
    PopInfo* pop = PopInfo::GetInstance();
    QTest::mouseClick(ui->queryBtn, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(pop->isVisible(), kServiceWaitMs);
    // Gathers the text of each label in the notice, so the check does not depend on which label
    // carries the message, and a failure prints them all.
    QStringList shown;
    for (const QLabel* label : pop->findChildren<QLabel*>())
        shown << label->text();
    QVERIFY2(shown.contains(QCoreApplication::translate(
                 "FaceRecordPassing", "The start time should be earlier than the end time.")),
        qPrintable(shown.join('|')));
    QVERIFY(WaitPainted(pop));
    // An empty language gives no suffix; a language "DE" would give face_page_host_notice_de.png,
    // so runs in different languages keep separate pictures.
    const QString suffix = ShotLanguage().isEmpty() ? QString() : QLatin1Char('_') + ShotLanguage().toLower();
    // Window 0 stands for the whole screen, which takes in both the notice and the host's window
    // under it.
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    QVERIFY(HasContent(screen));
    QVERIFY(screen.save(kShotDir + QStringLiteral("/face_page_host_notice%1.png").arg(suffix)));
    pop->on_btnClose_clicked();
}

// The host has the site capture on the channels the live tab watches.
void TstFaceFormScreens::hostCaptures()
{
    MakePage();
    FaceLiveForm* live = m_page->LiveForm();
    m_page->Form()->tabWidget->setCurrentWidget(live);
    QTRY_COMPARE_WITH_TIMEOUT(live->SubscribedChannels(), QList<CHN_ID>{kFace1}, kServiceWaitMs);
    SimControl::Freeze(false);
    // The list still holds what earlier cases left, so the check asks for growth and not for a
    // fixed count.
    const int before = live->ui->listWidget->count();
    ShowInHost(m_page.get(), 50);
    QTRY_VERIFY_WITH_TIMEOUT(live->ui->listWidget->count() > before, kServiceWaitMs);
    SimControl::SetCaptureInterval(0);
}

void TstFaceFormScreens::hostProgram()
{
    // Declared before the process and so destroyed after it: on an early return ~QProcess kills
    // the program first, and the folder goes afterwards.
    QTemporaryDir home;
    const QProcessEnvironment env = ProgramEnvironment(home.path(), QStringLiteral("xcb"));
    // The login is prepared in the folder named by the child's environment, not in the one this
    // test process uses.
    QVERIFY(PrepareAutoLogin(env.value(QStringLiteral("SVCSIM_HOME"))));
    QProcess program;
    program.setProcessEnvironment(env);
    program.setProgram(QStringLiteral(HALVERN_FACE_HOST_PATH));
    QByteArray output;
    QVERIFY2(StartUntilWindow(program, QStringLiteral("\"Face Page\""), &output), output.constData());
    QCOMPARE(program.state(), QProcess::Running);
    QImage screen;
    // The window can exist before anything is painted, so the grab is repeated until it has
    // content. The lambda fills screen by reference, and the last grab is the one saved.
    QVERIFY(QTest::qWaitFor(
        [&screen] {
            screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
            return HasContent(screen);
        },
        kServiceWaitMs));
    const QString suffix = ShotLanguage().isEmpty() ? QString() : QLatin1Char('_') + ShotLanguage().toLower();
    QVERIFY(screen.save(kShotDir + QStringLiteral("/face_page_program%1.png").arg(suffix)));
    // The program is not asked to quit; the wait lets it end before its home folder is removed.
    program.kill();
    program.waitForFinished(10000);
}

HALVERN_TEST_MAIN(TstFaceFormScreens)
#include "tst_face_form_screens.moc"
} // namespace tst_face_form_screens
