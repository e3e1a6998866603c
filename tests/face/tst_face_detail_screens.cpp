// The live face detail dialogs, the comparison tile and the full-screen viewer, filled
// from the demo site's alarm records, on a real X server with the shipped style sheet.
#include <QDir>
#include <QGraphicsPixmapItem>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include "face_live_record_detail.h"
#include "face_live_snap_detail.h"
#include "face_pic_full_screen.h"
#include "face_pic_show.h"
#include "face_pic_view.h"
#include "screen_shot.h"
#include "settle_pictures.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_face_detail_screens {

namespace {

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// The first alarm record of a kind (909 blacklist, 911 whitelist), in full.
bool FirstAlarm(const char* alarmType, int libType, CFaceAlarmLogInfo& alarm)
{
    CAlarmQueryCond cond;
    cond.nPageSize = 16;
    CAlarmQueryCondItem type;
    type.nField = 2;
    type.nOperator = 0;
    type.strValue = alarmType;
    cond.lstCondItem.push_back(type);
    CAlarmQueryCondItem closing;
    closing.nField = 1;
    closing.nOperator = 7;
    cond.lstCondItem.push_back(closing);
    int count = 0;
    std::list<CFaceAlarmLogInfo> list;
    // FaceAlarmGetElement takes no condition, so the count call has to come first: it runs the
    // query, and position 0 is then read from its result. The chain stops at the first failure, so
    // list.front() below is reached only with a record in hand.
    if (Svc()->FaceAlarmQueryElement(cond, FACE_RECORD_ALARM, count) != 0 || count <= 0
        || Svc()->FaceAlarmGetElement(0, 1, FACE_RECORD_ALARM, list) != 0 || list.empty())
        return false;
    // The list entry serves only for its id; the full record is fetched again by that id, together
    // with the library type the caller expects.
    return Svc()->FaceGetAlarmDetial(list.front().lId, libType, alarm) == 0;
}

}  // namespace

// initTestCase fetches one blacklist and one whitelist alarm. The three tests read these two
// records and build their own widgets around them, so none depends on what another left behind.
class TstFaceDetailScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { delete m_site; }
    void alarmDetailAndViewer();
    void snapDetail();
    void tile();

private:
    // Null until initTestCase gets that far, so cleanupTestCase can delete it even after an early
    // failure.
    TestSite* m_site = nullptr;
    CFaceAlarmLogInfo m_black;
    CFaceAlarmLogInfo m_white;
};

void TstFaceDetailScreens::initTestCase()
{
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir().mkpath(QStringLiteral(HALVERN_SCREENSHOT_DIR)));
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    QVERIFY(FirstAlarm("909", FACE_LIB_BLACK, m_black));
    QVERIFY(FirstAlarm("911", FACE_LIB_WHITE, m_white));
    QCOMPARE(m_black.nLibType, int(FACE_LIB_BLACK));
    QCOMPARE(m_white.nLibType, int(FACE_LIB_WHITE));
}

void TstFaceDetailScreens::alarmDetailAndViewer()
{
    FaceLiveRecordDetail dialog(nullptr);
    dialog.SetAlarmInfo(m_black);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The snapshot decodes on a worker; its button shows with it.
    QVERIFY(SettlePictures());
    const QImage shot = ShootScreen(&dialog, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("face_live_alarm_detail"));
    QVERIFY(HasContent(shot));
    QCOMPARE(FirstBlankButton(&dialog), QString());
    auto* similar = dialog.findChild<QLabel*>(QStringLiteral("SimilarLabel"));
    // The last percent sign has no digit after it, so arg() leaves it alone: a similarity of 87
    // reads "87%".
    QCOMPARE(similar->text(), QStringLiteral("%1%").arg(m_black.nSimilarity));
    QVERIFY(similar->isVisible());
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("oName"))->text(), QString::fromStdString(m_black.stFaceInfo.strName));

    QPushButton* original = dialog.findChild<QPushButton*>(QStringLiteral("btnOk"));
    // Has to come before isVisible(), which would dereference a null pointer if the button were
    // not found.
    QVERIFY2(original, "no button btnOk");
    QVERIFY2(original->isVisible(), "the snapshot was never shown");
    QTest::mouseClick(original, Qt::LeftButton);
    auto* viewer = dialog.findChild<FacePicFullScreen*>();
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    // A window can be exposed before it has taken its full-screen geometry, so the size is polled
    // until it matches the screen.
    QTRY_COMPARE_WITH_TIMEOUT(viewer->geometry(), viewer->screen()->geometry(), kServiceWaitMs);
    const QImage full = ShootScreen(viewer, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("face_picture_viewer"));
    // The shot is measured in device pixels: at a ratio of 2, 3840x2160 divides down to a screen
    // of 1920x1080.
    QCOMPARE(full.size() / full.devicePixelRatio(), viewer->screen()->geometry().size());
    QVERIFY(HasContent(full));
    QCOMPARE(viewer->View()->scene()->items().size(), 1);
    // Only the release is sent, without a press, so the viewer has to close on the release of the
    // key.
    QTest::keyRelease(viewer, Qt::Key_Escape);
    QVERIFY(!viewer->isVisible());
}

void TstFaceDetailScreens::snapDetail()
{
    FaceLiveSnapDetail dialog(nullptr);
    CFaceSnapLogInfo snap;
    // The snapshot is derived from the whitelist alarm already loaded, so no separate snapshot
    // query is needed.
    FacePicShow::AlarmToSnapInfo(m_white, snap);
    dialog.SetSnapInfo(snap);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    SettlePictures();
    const QImage shot = ShootScreen(&dialog, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("face_snapshot_detail"));
    QVERIFY(HasContent(shot));
    QCOMPARE(FirstBlankButton(&dialog), QString());
    auto* scene = dialog.findChild<QLabel*>(QStringLiteral("label_largePic"));
    QCOMPARE(scene->pixmap(Qt::ReturnByValue).width(), 618);
}

void TstFaceDetailScreens::tile()
{
    QWidget host;
    host.setObjectName(QStringLiteral("FaceLiveTileHost"));
    host.resize(560, 230);
    auto* black = new FacePicShow(&host);
    // The tiles cover x 0 to 268 and 275 to 554 of a host 560 wide, so they do not overlap in the
    // shot. The host owns both.
    black->setGeometry(0, 0, 269, 220);
    auto* white = new FacePicShow(&host);
    white->setGeometry(275, 0, 280, 220);
    black->SetAlarmInfo(m_black);
    white->SetAlarmInfo(m_white);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    const QImage shot = ShootScreen(&host, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("face_comparison_tile"));
    QVERIFY(HasContent(shot));
    QCOMPARE(FirstBlankButton(&host), QString());
    // isVisible() also needs the parents to be shown, so this can only be asked after host.show().
    // A blacklist match shows its similarity, a whitelist one hides it.
    QVERIFY(black->findChild<QLabel*>(QStringLiteral("SimilarLabel"))->isVisible());
    QVERIFY(!white->findChild<QLabel*>(QStringLiteral("SimilarLabel"))->isVisible());
}

HALVERN_TEST_MAIN(TstFaceDetailScreens)
#include "tst_face_detail_screens.moc"
} // namespace tst_face_detail_screens
