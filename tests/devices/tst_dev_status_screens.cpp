// The device status window and the disk distribution table on a real X server with the
// shipped style sheet, kept as PNGs for people to look at.
#include <QDir>
#include <QHeaderView>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QToolTip>
#include <QtTest>

#include "dev_disk_table_view.h"
#include "dev_status_table_view.h"
#include "screen_shot.h"
#include "shot_checks.h"
#include "status_window.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_dev_status_screens {

namespace {

QWidget* ToolTipLabel()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible())
            return w;
    return nullptr;
}

} // namespace

class TstDevStatusScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void statusWindow();
    void diskTable();

private:
    TestSite* m_site = nullptr;
};

void TstDevStatusScreens::initTestCase()
{
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir().mkpath(QStringLiteral(HALVERN_SCREENSHOT_DIR)));
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstDevStatusScreens::cleanupTestCase()
{
    delete m_site;
}

void TstDevStatusScreens::statusWindow()
{
    CStatusWindow window;
    window.move(20, 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.RefreshDevList(), 0);
    QVERIFY(QTest::qWaitFor([&] { return window.StatusThread().isFinished(); }, kServiceWaitMs));
    QCoreApplication::sendPostedEvents();
    // The disk texts come after the rows: the column and the window make room for them.
    QTRY_COMPARE_WITH_TIMEOUT(CutTexts(&window), QStringList(), kServiceWaitMs);
    window.OnExpandRow(0);
    auto* view = window.findChild<DevStatusTableView*>(QStringLiteral("tableView"));
    view->setCurrentIndex(view->model()->index(2, 1));
    // The window, shown at its own size, widens to show every column.
    QTRY_VERIFY_WITH_TIMEOUT(!view->horizontalScrollBar()->isVisible(), kServiceWaitMs);
    QVERIFY(WaitPainted(&window));
    const QImage page = ShootScreen(&window, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("dev_status_window"));
    QVERIFY(HasContent(page));
    QCOMPARE(MissingText(page, &window, {"NVR-A"}), QString());
    QCOMPARE(FirstBlankButton(&window), QString());

    const QRect cell = view->visualRect(view->model()->index(0, 5));
    const QPoint at = view->viewport()->mapToGlobal(cell.center());
    QCursor::setPos(at);
    QTRY_COMPARE_WITH_TIMEOUT(QCursor::pos(), at, kServiceWaitMs);
    // A tip can hide again before it settles on a loaded machine: it is asked for again.
    QPointer<QWidget> tip;
    for (int attempt = 0; attempt < 5 && !tip; ++attempt) {
        window.mouseEnterDevView(view->model()->index(0, 5));
        QTRY_VERIFY_WITH_TIMEOUT(ToolTipLabel(), kServiceWaitMs);
        if (QWidget* shown = ToolTipLabel())
            WaitPainted(shown);
        tip = ToolTipLabel();
    }
    QVERIFY(tip);
    const QRect tipRect = tip->frameGeometry();
    const QPixmap tipPicture = tip->grab();
    QImage shot
        = ShootScreen(&window, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("dev_status_disk_tip"), tipRect);
    QVERIFY(HasContent(shot));
    // The tool tip as it rendered, over the screen grab (a bypassed window may stack above it).
    const QRect area = window.frameGeometry().united(tipRect);
    {
        QPainter painter(&shot);
        painter.drawPixmap(tipRect.topLeft() - area.topLeft(), tipPicture);
    }
    QVERIFY(shot.save(QStringLiteral(HALVERN_SCREENSHOT_DIR "/dev_status_disk_tip.png")));
    // The tip lists the disks' states in pure red (#ff0000), a line each.
    const QImage listed = shot.copy(tipRect.translated(-area.topLeft()));
    QList<int> redRows;
    for (int y = 0; y < listed.height(); ++y)
        for (int x = 0; x < listed.width(); ++x)
            if (listed.pixel(x, y) == qRgb(255, 0, 0)) {
                redRows << y;
                break;
            }
    QVERIFY2(redRows.size() >= 15, qPrintable(QString::number(redRows.size())));
    QToolTip::hideText();
}

void TstDevStatusScreens::diskTable()
{
    DevDiskRecord a{"Disk 1", 2000, 900, 300};
    DevDiskRecord b{"Disk 2", 2000, 2000, 0};
    DevDiskRecord c{"Disk 3", 4000, 1000, 0};
    QList<DevDiskRecord*> disks{&a, &b, &c};
    QList<int> amounts{400, 0, 0};
    QStandardItemModel model(3, 3);
    model.setHorizontalHeaderLabels({QStringLiteral("Disk"), QStringLiteral("Space"), QStringLiteral("Amount")});
    QWidget host;
    host.resize(560, 260);
    DevDiskTableView view(&host);
    view.setGeometry(10, 10, 540, 240);
    view.setModel(&model);
    view.SetData(&disks, &amounts);
    view.setColumnWidth(0, 100);
    view.setColumnWidth(1, 340);
    for (int row = 0; row < 3; ++row)
        view.setRowHeight(row, 60);
    host.show();
    QVERIFY(WaitPainted(&host));
    const QImage shot = ShootScreen(&host, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("dev_disk_table"));
    QVERIFY(HasContent(shot));
    QCOMPARE(MissingText(shot, &host, {"Disk", "Space"}), QString());
    QVERIFY(ShotShowsWidget(shot, &host, view.viewport()));
}

HALVERN_TEST_MAIN(TstDevStatusScreens)
#include "tst_dev_status_screens.moc"
} // namespace tst_dev_status_screens
