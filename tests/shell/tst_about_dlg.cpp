// The About and customer-service dialogs over the customised information.
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "about_dlg.h"
#include "color_table.h"
#include "custom_draw.h"
#include "customer_service_dlg.h"
#include "test_main.h"
#include "test_site.h"
#include "ui_about_dlg.h"
#include "ui_customer_service_dlg.h"

namespace tst_about_dlg {

namespace {

// Checks the About dialog, the customer-service dialog and the icon panel through the texts,
// sizes, pictures and pixels they end up with. Qt Test calls init before a test function or data
// row and cleanup after it, so dialogs are built over a fresh TestSite. Tests that need other
// customised information hand it to SimControl before they construct the dialog, because they read
// its widgets straight after construction. Addresses the dialog opens are caught by a recorder
// registered as the https handler, so no browser is started.
class UrlRecorder : public QObject
{
    Q_OBJECT
public slots:
    // QDesktopServices finds this method by its name at run time, so it must stay a slot called
    // open that takes a QUrl; a rename would still compile.
    void open(const QUrl& url) { urls << url; }

public:
    QList<QUrl> urls;
};

// The product name is fixed because the tests here vary the other four fields only; what is not
// set keeps the defaults of CCustomizedInfo.
CCustomizedInfo Info(const char* notice, const char* url, const char* version, int mobile)
{
    CCustomizedInfo info;
    info.strProductName = "Demo VMS";
    info.strLegalNotice = notice;
    info.strNoticeUrl = url;
    info.strVersion = version;
    info.nMobileApp = mobile;
    return info;
}

} // namespace

class TstAboutDlg : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void formAndNames();
    void noticeLinkOpensAddress();
    void plainNoticeAndNoNotice();
    void mobileBlockAndVersion_data();
    void mobileBlockAndVersion();
    void doubleClickRevealsBuildLine();
    void emptyRecordLeavesDialogUsable();
    void serviceDialogFixedSize();
    void servicePanelsAndPictures();
    void panelDrawsIconOnTopLine_data();
    void panelDrawsIconOnTopLine();

private:
    // Made in init and freed in cleanup, so it outlives the dialogs a test keeps on its stack.
    TestSite* m_site = nullptr;
};

// Qt Test does not run the test function when a check in init fails, so the tests can rely on a
// valid site.
void TstAboutDlg::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
}

void TstAboutDlg::cleanup()
{
    // Removed here and not at the end of the link test, because a failing check returns from the
    // test at once and would skip it. Without a registered handler the call does nothing.
    QDesktopServices::unsetUrlHandler("https");
    delete m_site;
    m_site = nullptr;
}

// Runs on the information the site starts with. The object names differ from the form's member
// names: pushButton is found as LogoIcon, so findChild and style selectors need the object name.
void TstAboutDlg::formAndNames()
{
    AboutDlg dlg;
    Ui::AboutDlg* ui = dlg.Form();
    // Equal minimum and maximum sizes are what make the dialog impossible to resize.
    QCOMPARE(dlg.minimumSize(), QSize(424, 240));
    QCOMPARE(dlg.maximumSize(), QSize(424, 240));
    QCOMPARE(ui->pushButton->objectName(), QString("LogoIcon"));
    QCOMPARE(ui->copyright->objectName(), QString("CopyrightIcon"));
    QCOMPARE(ui->okBtn->objectName(), QString("btnOk"));
    QCOMPARE(ui->okBtn->text(), QString("OK"));
    QCOMPARE(dlg.windowTitle(), QString("About Demo VMS"));
    QCOMPARE(ui->lblAppName->text(), QString("Demo VMS"));
    QCOMPARE(ui->lblOutVer->text(), QString("V1.0.0"));
    QVERIFY(!(dlg.windowFlags() & Qt::WindowContextHelpButtonHint));
    dlg.show();
    QVERIFY(dlg.isVisible());
    ui->okBtn->click();
    QVERIFY(!dlg.isVisible());
}

void TstAboutDlg::noticeLinkOpensAddress()
{
    SimControl::SetCustomisedInfo(Info("Legal Notice", "https://legal.example/terms", "V2.1", 1));
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler("https", &recorder, "open");
    AboutDlg dlg;
    QLabel* notice = dlg.NoticeLabel();
    QVERIFY(notice);
    // The comparison is exact, including the blanks around the equals sign and the one before the
    // title.
    QCOMPARE(notice->text(), QString("<a href = \"https://legal.example/terms\"> Legal Notice</a>"));
    QVERIFY(notice->openExternalLinks());
    QCOMPARE(dlg.Form()->leftBottomLayout->indexOf(notice), 1);
    QVERIFY(!dlg.Form()->copyright->isHidden());

    // A click on the link text opens the address.
    dlg.show();
    // The label gets its final geometry with the shown window, and the click position below is
    // worked out from its height.
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    // The width of the first word puts the click between the two words of the title, well inside
    // the link.
    const QPoint onText(notice->fontMetrics().horizontalAdvance(" Legal") , notice->height() / 2);
    QTest::mouseClick(notice, Qt::LeftButton, Qt::NoModifier, onText);
    // The handler is called directly within the click, so the address can be checked without
    // waiting.
    QCOMPARE(recorder.urls, QList<QUrl>{QUrl("https://legal.example/terms")});
    dlg.openUrl("https://legal.example/other");
    QCOMPARE(recorder.urls.last(), QUrl("https://legal.example/other"));
}

void TstAboutDlg::plainNoticeAndNoNotice()
{
    // Without an address the notice is plain text, so the tags must show as typed and not turn
    // into bold type.
    SimControl::SetCustomisedInfo(Info("<b>Notice</b>", "", "V2.1", 1));
    {
        AboutDlg dlg;
        QVERIFY(dlg.NoticeLabel());
        QCOMPARE(dlg.NoticeLabel()->textFormat(), Qt::PlainText);
        QCOMPARE(dlg.NoticeLabel()->text(), QString("<b>Notice</b>"));
        QVERIFY(!dlg.NoticeLabel()->openExternalLinks());
        QCOMPARE(dlg.Form()->leftBottomLayout->indexOf(dlg.NoticeLabel()), 1);
    }
    SimControl::SetCustomisedInfo(Info("", "https://legal.example/terms", "V2.1", 1));
    AboutDlg dlg;
    QVERIFY(!dlg.NoticeLabel());
    QVERIFY(dlg.Form()->copyright->isHidden());
    QHBoxLayout* row = dlg.Form()->leftBottomLayout;
    // OK must remain the last item of the row when the notice label is absent.
    QCOMPARE(row->indexOf(dlg.Form()->okBtn), row->count() - 1);
    QCOMPARE(row->count(), 3);
}

void TstAboutDlg::mobileBlockAndVersion_data()
{
    QTest::addColumn<int>("mobile");
    QTest::addColumn<QString>("version");
    QTest::newRow("mobile block, own version") << 1 << "V3.0 build 7";
    // An empty version makes the dialog fall back to BuildName.
    QTest::newRow("no mobile block, build name") << 0 << "";
}

void TstAboutDlg::mobileBlockAndVersion()
{
    QFETCH(int, mobile);
    QFETCH(QString, version);
    // The temporary byte array lives until this whole statement ends, which keeps the pointer
    // valid during both calls. Storing the pointer in a variable first would leave it dangling.
    SimControl::SetCustomisedInfo(Info("", "", version.toUtf8().constData(), mobile));
    AboutDlg dlg;
    // isHidden tells whether the widget itself was hidden; isVisible would be false for every
    // child here, as the dialog is not shown.
    QCOMPARE(dlg.Form()->lblApp->isHidden(), mobile == 0);
    QCOMPARE(dlg.Form()->QRCode->isHidden(), mobile == 0);
    QCOMPARE(dlg.Form()->lblApp->text(), QString("Mobile APP"));
    QCOMPARE(dlg.Form()->lblOutVer->text(), version.isEmpty() ? AboutDlg::BuildName() : version);
    QVERIFY(!AboutDlg::BuildName().isEmpty());
}

void TstAboutDlg::doubleClickRevealsBuildLine()
{
    // A new dialog per label, so that a line revealed through the first label cannot pass for a
    // reveal through the second.
    for (const char* target : {"lblVersion", "lblOutVer"}) {
        AboutDlg dlg;
        dlg.show();
        QLabel* label = dlg.findChild<QLabel*>(target);
        QLabel* build = dlg.Form()->lblBuildTime;
        QVERIFY(build->isHidden());
        // Only the start is compared, since the rest depends on the build.
        QVERIFY(build->text().startsWith("V1.0.0 Built on "));
        // A single click must not reveal the line; the double click below must.
        QTest::mouseClick(label, Qt::LeftButton);
        QVERIFY(build->isHidden());
        QTest::mouseDClick(label, Qt::LeftButton);
        QVERIFY2(!build->isHidden(), target);
    }
}

// With a default record the product name is empty, which leaves the title as "About " with its
// trailing blank, and the version falls back to the build name.
void TstAboutDlg::emptyRecordLeavesDialogUsable()
{
    SimControl::SetCustomisedInfo(CCustomizedInfo());
    AboutDlg dlg;
    QCOMPARE(dlg.Form()->lblAppName->text(), QString());
    QCOMPARE(dlg.windowTitle(), QString("About "));
    QVERIFY(!dlg.NoticeLabel());
    QCOMPARE(dlg.Form()->lblOutVer->text(), AboutDlg::BuildName());
    dlg.show();
    dlg.Form()->okBtn->click();
    QVERIFY(!dlg.isVisible());
}

void TstAboutDlg::serviceDialogFixedSize()
{
    CustomerServiceDlg dlg;
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    // 658 x 278, wider only by what its tiles need for their one-line texts.
    int extra = 0;
    // One tile 170 wide and three at 150 give an extra of 20 and so a dialog of 678 x 278.
    for (CustomDraw* tile : dlg.findChildren<CustomDraw*>())
        extra += tile->width() - 150;
    const QSize fixed(658 + extra, 278);
    QCOMPARE(dlg.size(), fixed);
    QCOMPARE(dlg.minimumSize(), dlg.maximumSize());
    QCOMPARE(dlg.windowTitle(), QString("Customer Service"));
    dlg.OnMaxWindow();
    // Lets a change of window state arrive, so the check below does not pass merely because it
    // came too early.
    QCoreApplication::processEvents();
    QVERIFY(!dlg.isMaximized());
    QCOMPARE(dlg.size(), fixed);
    // A request beyond the maximum size is clamped to it, which leaves the dialog as it was.
    dlg.resize(900, 500);
    QCOMPARE(dlg.size(), fixed);
}

void TstAboutDlg::servicePanelsAndPictures()
{
    CustomerServiceDlg dlg;
    Ui::CustomerServiceDlg* ui = dlg.Form();
    // The array order is the order in the layout, from index 0, and the number is the panel type
    // that selects the icon.
    const QPair<CustomDraw*, int> panels[] = {
        {ui->ctdHotLine, 3}, {ui->ctdQQ, 1}, {ui->ctdWeChat, 2}, {ui->ctdSupport, 4}};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(ui->horizontalLayout->itemAt(i)->widget(), static_cast<QWidget*>(panels[i].first));
        QCOMPARE(panels[i].first->GetType(), panels[i].second);
        // 150 wide, or as wide as its widest one-line text where that is wider.
        int need = 150;
        // Labels with word wrap can break their text, so they do not widen the tile. A one-line
        // label that needs 180 makes its tile 180 x 220.
        for (QLabel* label : panels[i].first->findChildren<QLabel*>()) {
            if (!label->wordWrap())
                need = qMax(need, label->sizeHint().width());
        }
        QCOMPARE(panels[i].first->size(), QSize(need, 220));
    }
    // The name is spelled this way in the widgets as well; correcting it on one side alone would
    // find no labels.
    QCOMPARE(dlg.findChildren<QLabel*>("CustomLable").size(), 5);
    QVERIFY(!ui->lblQQrcode->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(!ui->lblWechatrcode->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(ui->lblQQrcode->text(), QString());
    QCOMPARE(ui->lblWeChat->text(), QString("WeChat"));
    QVERIFY(!ui->lblQQLine->text().isEmpty());
    QVERIFY(ui->ctdQQ->isAncestorOf(ui->lblQQrcode));
    QVERIFY(ui->ctdWeChat->isAncestorOf(ui->lblWechatrcode));
}

void TstAboutDlg::panelDrawsIconOnTopLine_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("icon");
    QTest::newRow("QQ") << 1 << ":/pic/service/custom_qq.png";
    QTest::newRow("WeChat") << 2 << ":/pic/service/custom_wechat.png";
    QTest::newRow("hotline") << 3 << ":/pic/service/custom_hotline.png";
    QTest::newRow("support") << 4 << ":/pic/service/custom_support.png";
    // Types outside 1 to 4 have no icon but still draw the frame.
    QTest::newRow("none") << 0 << "";
    QTest::newRow("unknown") << 9 << "";
}

void TstAboutDlg::panelDrawsIconOnTopLine()
{
    QFETCH(int, type);
    QFETCH(QString, icon);
    CustomDraw panel;
    panel.SetType(type);
    QCOMPARE(panel.GetIconPath(), icon);
    panel.resize(150, 220);
    QImage image(panel.size(), QImage::Format_ARGB32);
    // Rendering with DrawChildren alone leaves out the window background, so pixels the panel does
    // not paint stay black and differ from the line.
    image.fill(Qt::black);
    panel.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    const QPixmap pixmap = icon.isEmpty() ? QPixmap() : QPixmap(icon);
    QCOMPARE(pixmap.isNull(), icon.isEmpty());
    // 149 and 219 are the last column and row of a 150 x 220 image. An icon 40 high puts the top
    // line at row 20; without an icon the height is 0 and the line is at row 0.
    const int w = 149, h = 219, top = pixmap.height() / 2;
    const QRgb line = UI_COLOR_TABLE[73].rgb();
    // The frame: top line at half the icon's height, the other sides at the edges.
    QCOMPARE(image.pixel(0, top), line);
    QCOMPARE(image.pixel(w, top), line);
    QCOMPARE(image.pixel(w / 2, h), line);
    QCOMPARE(image.pixel(0, (top + h) / 2), line);
    QCOMPARE(image.pixel(w, (top + h) / 2), line);
    // With the line at row 0 there is no row above it to look at.
    if (top > 0)
        QVERIFY(image.pixel(1, top - 1) != line);
    if (pixmap.isNull())
        return;
    // The icon sits centred on the top edge and covers the line there.
    const int left = w / 2 - pixmap.width() / 2;
    const QImage expected = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.pixel(left - 1, top), line);
    QCOMPARE(image.pixel(left + pixmap.width(), top), line);
    const QPoint centre(pixmap.width() / 2, pixmap.height() / 2);
    // The icon is drawn from row 0, so its own row numbers are also those of the image.
    QCOMPARE(image.pixel(left + centre.x(), centre.y()), expected.pixel(centre));
    QVERIFY(image.pixel(left + centre.x(), top) != line);
}

HALVERN_TEST_MAIN(TstAboutDlg)
#include "tst_about_dlg.moc"
} // namespace tst_about_dlg
