// The settings pages with the demo site's settings, on a real X server with the shipped
// style sheet.
#include <QDir>
#include <QtTest>
#include <functional>
#include <memory>

#include "custom_check.h"
#include "screen_shot.h"
#include "shot_checks.h"
#include "sys_config_audio.h"
#include "sys_config_log.h"
#include "sys_config_pic.h"
#include "sys_config_rec.h"
#include "sys_config_serial.h"
#include "sys_config_start.h"
#include "sys_config_video.h"
#include "sysconfig_fixture.h"
#include "test_main.h"
#include "test_site.h"
#include "ui_sys_config_audio.h"
#include "ui_sys_config_log.h"
#include "ui_sys_config_pic.h"
#include "ui_sys_config_rec.h"
#include "ui_sys_config_serial.h"
#include "ui_sys_config_start.h"
#include "ui_sys_config_video.h"

namespace tst_sysconfig_screens {

// One site serves all rows, since the pages are only shown and never saved. Each row builds a
// page, waits until it is painted, takes a picture and looks for the expected texts in it.
class TstSysConfigScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void pages_data();
    void pages();

private:
    // Created in initTestCase and deleted in cleanupTestCase. It is still null if an earlier check
    // in initTestCase fails, which delete accepts.
    TestSite* m_site = nullptr;
};

namespace {

// The context is the class name of the page, and context and text must match the page's own
// strings exactly. If no translation is found, Qt returns the text itself, so the expected texts
// follow the language in use.
QString T(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}

// A page as the dialog shows it: its size, with the texts its picture must show.
struct Shot {
    // Owns the page. The check function holds a plain pointer to the same page, so it must not be
    // called after this member is reset.
    std::unique_ptr<QWidget> page;
    QStringList texts;
    // Something the picture shows of the demo site's settings.
    std::function<void(const QImage&)> check;
};

// Chooses the page, the texts and the check by row name. Any name not listed gets the audio page,
// so a new page needs its own branch before the last one.
Shot Make(const QByteArray& name)
{
    Shot s;
    if (name == "video") {
        auto* page = new SysConfigVideo;
        s.page.reset(page);
        s.texts = QStringList{T("SysConfigVideo", "Processing Mode"), T("SysConfigVideo", "Short Delay"),
            T("SysConfigVideo", "Stream Transmission Protocol"), T("SysConfigVideo", "UDP"),
            T("SysConfigVideo", "Enable Short PTZ Control"), T("SysConfigVideo", "Default")};
        // A widget that was never shown is not visible either, so this check has a meaning only
        // after pages() has shown the page.
        s.check = [page](const QImage&) { QVERIFY(!page->Form()->cbxPolicy->isVisible()); };
    } else if (name == "start-up") {
        auto* page = new SysConfigStart;
        s.page.reset(page);
        // The text is looked up with its %1 still in place and filled in afterwards. The finished
        // sentence would not be found as a translation key.
        s.texts = QStringList{T("SysConfigStart", "Enable Auto Login to %1").arg(QStringLiteral("Demo VMS"))};
        s.check = [page](const QImage&) { QVERIFY(!page->Form()->EnableAutoLogin->IsChecked()); };
    } else if (name == "snapshot") {
        auto* page = new SysConfigPic;
        s.page.reset(page);
        s.texts = QStringList{T("SysConfigPic", "Snapshot Mode"), T("SysConfigPic", "Manual"),
            T("SysConfigPic", "Continuous Snapshot Interval"), T("SysConfigPic", "1 second"),
            T("SysConfigPic", "%1 pcs").arg(3), T("SysConfigPic", "JPEG"), T("SysConfigPic", "Browse...")};
        s.check = [page](const QImage&) {
            QVERIFY(page->Form()->rbtnModeManual->isChecked());
            // Only the end of the path is compared, so the folder in front of it may differ from
            // run to run.
            QVERIFY(page->Form()->oImgPath->text().endsWith(QStringLiteral("/snapshot/")));
        };
    } else if (name == "recording") {
        auto* page = new SysConfigRec;
        s.page.reset(page);
        s.texts = QStringList{T("SysConfigRec", "Local Recording Format"),
            T("SysConfigRec", "Downloaded Recording Path"), QStringLiteral("mp4"), T("SysConfigRec", "Browse...")};
        s.check = [page](const QImage&) {
            QVERIFY(page->Form()->oDownPath->text().endsWith(QStringLiteral("/download/")));
        };
    } else if (name == "log") {
        auto* page = new SysConfigLog;
        s.page.reset(page);
        s.texts = QStringList{T("SysConfigLog", "Save Operation Log For"), T("SysConfigLog", "Save Alarm Log For"),
            T("SysConfigLog", "Permanent")};
        // The width is read after the page is shown, when the layout and the style sheet have had
        // their effect.
        s.check = [page](const QImage&) { QCOMPARE(page->Form()->oOpLog->width(), 160); };
    } else if (name == "serial port") {
        auto* page = new SysConfigSerial;
        s.page.reset(page);
        s.texts = QStringList{T("SysConfigSerial", "Baud Rate(bit/s)"), T("SysConfigSerial", "None"),
            QStringLiteral("9600"), T("SysConfigSerial", "Pelco-P")};
        // The port is None, so the baud rate is locked, yet its 9600 must still be readable in the
        // picture.
        s.check = [page](const QImage&) { QVERIFY(!page->Form()->oBaud->isEnabled()); };
    } else {
        auto* page = new SysConfigAudio;
        s.page.reset(page);
        s.texts = QStringList{T("SysConfigAudio", "Audio Compression"), T("SysConfigAudio", "G.711U"),
            T("SysConfigAudio", "Sampling Rate(KHz)"), QStringLiteral("8")};
        s.check = [page](const QImage&) { QVERIFY(!page->Form()->oSample->isEnabled()); };
    }
    return s;
}

} // namespace

void TstSysConfigScreens::initTestCase()
{
    // The style sheet is applied before any page exists, so that all pages are shown with it.
    QVERIFY(ApplyShippedStyleSheet());
    // mkpath also succeeds when the folder is already there.
    QVERIFY(QDir().mkpath(QStringLiteral(HALVERN_SCREENSHOT_DIR)));
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
}

void TstSysConfigScreens::cleanupTestCase()
{
    // Outstanding events are handled while the site still exists, and only then is it deleted.
    SimControl::FlushEvents(kServiceWaitMs);
    delete m_site;
}

void TstSysConfigScreens::pages_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("file");
    // The first value selects the branch in Make, the second is the name under which the picture
    // is stored.
    QTest::newRow("video") << QByteArray("video") << QStringLiteral("sysconfig_video");
    QTest::newRow("start-up") << QByteArray("start-up") << QStringLiteral("sysconfig_start");
    QTest::newRow("snapshot") << QByteArray("snapshot") << QStringLiteral("sysconfig_pic");
    QTest::newRow("recording") << QByteArray("recording") << QStringLiteral("sysconfig_rec");
    QTest::newRow("log") << QByteArray("log") << QStringLiteral("sysconfig_log");
    QTest::newRow("serial port") << QByteArray("serial port") << QStringLiteral("sysconfig_serial");
    QTest::newRow("audio") << QByteArray("audio") << QStringLiteral("sysconfig_audio");
}

void TstSysConfigScreens::pages()
{
    QFETCH(QByteArray, page);
    QFETCH(QString, file);
    Shot s = Make(page);
    QWidget* w = s.page.get();
    w->show();
    // The picture is taken from the screen, so it must wait until the page has really been
    // painted.
    QVERIFY(WaitPainted(w));
    const QImage shot = ShootScreen(w, QStringLiteral(HALVERN_SCREENSHOT_DIR), file);
    QVERIFY(HasContent(shot));
    // The result is the text that was not found, or an empty string. Comparing it with an empty
    // string puts the missing text into the failure message, and the next line does the same for a
    // blank button.
    QCOMPARE(MissingText(shot, w, s.texts), QString());
    QCOMPARE(FirstBlankButton(w), QString());
    // Kept last, because a failed QVERIFY inside the function leaves just that function and not
    // this test.
    s.check(shot);
}

HALVERN_TEST_MAIN(TstSysConfigScreens)
#include "tst_sysconfig_screens.moc"
} // namespace tst_sysconfig_screens
