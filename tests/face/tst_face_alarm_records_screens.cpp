// The alarm records page after a search of the demo site's alarms, each tab with a
// record selected, on a real X server with the shipped style sheet.
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "face_record_black.h"
#include "face_record_form.h"
#include "face_record_white.h"
#include "face_show_pictrue_wdt.h"
#include "pic_table_widget.h"
#include "screen_shot.h"
#include "shot_checks.h"
#include "settle_pictures.h"
#include "test_main.h"
#include "test_site.h"
#include "ui_face_record_black.h"
#include "ui_face_record_form.h"
#include "ui_face_record_white.h"

namespace tst_face_alarm_records_screens {

namespace {

// Clicks a cell once the view has placed it.
bool ClickCell(PicTableWidget* grid, int row, int column)
{
    FaceShowPictrueWdt* cell = grid->PicAt(row, column);
    if (!cell)
        return false;
    const QModelIndex index = grid->model()->index(row, column);
    // Two conditions must hold together: the cell is shown, and the view's hit test at the cell's
    // centre gives this row and column. Before the layout has run, a cell's geometry can still be
    // that of another place.
    const bool placed = QTest::qWaitFor(
        [&] { return cell->isVisible() && grid->indexAt(cell->geometry().center()) == index; }, kServiceWaitMs);
    // The press goes to the cell widget itself, at a point in its own coordinates. After a timeout
    // nothing is clicked and the caller gets false.
    if (placed)
        QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(40, 40));
    return placed;
}

// Keeps the labels that hold a picture. A text label returns a null pixmap by value and is left
// out.
QList<QLabel*> PicLabels(FaceShowPictrueWdt* cell)
{
    QList<QLabel*> labels;
    for (QLabel* l : cell->findChildren<QLabel*>())
        if (!l->pixmap(Qt::ReturnByValue).isNull())
            labels << l;
    return labels;
}

}  // namespace

class TstFaceAlarmRecordsScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // The pointer is null until initTestCase makes the site, and deleting null does nothing.
    void cleanupTestCase() { delete m_site; }
    void bothTabsWithSelection();

private:
    TestSite* m_site = nullptr;
};

void TstFaceAlarmRecordsScreens::initTestCase()
{
    // A failed check returns from this method at once, and Qt Test then runs none of the test
    // functions.
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir().mkpath(QStringLiteral(HALVERN_SCREENSHOT_DIR)));
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstFaceAlarmRecordsScreens::bothTabsWithSelection()
{
    // On the stack, so the page is gone before cleanupTestCase deletes the site, even when a check
    // returns early.
    FaceRecordForm page;
    Ui::FaceRecordForm* f = page.Form();
    page.resize(1880, 1000);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.ResetData();

    // Blacklist: every demo alarm against a blacklist, the second record selected.
    FaceRecordBlack* black = f->oBlackRecForm;
    Ui::FaceRecordBlack* b = black->Form();
    black->on_queryBtn_clicked();
    QVERIFY(black->Total() > 16);
    PicTableWidget* grid = b->tableWidget;
    // Row 0, column 1 is the second record, the one whose similarity is compared with the detail
    // form below.
    QVERIFY(ClickCell(grid, 0, 1));
    QVERIFY(!b->frameDetail->isHidden());
    // The order matters: pictures first, then the repaint they cause, then the shot.
    SettlePictures();
    QVERIFY(WaitPainted(&page));
    QImage shot = ShootScreen(&page, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("face_alarm_black"));
    QVERIFY(HasContent(shot));
    // An empty string means no blank button was found. Comparing strings puts the returned text in
    // the failure message.
    QCOMPARE(FirstBlankButton(&page), QString());
    QVERIFY(ShotShowsWidget(shot, &page, b->oDetailForm->findChild<QLabel*>(QStringLiteral("labelPic"))));
    FaceShowPictrueWdt* selected = grid->PicAt(0, 1);
    // Both samples are taken 100 pixels along the cell's top edge. The neighbour at column 0 must
    // keep the plain colour, so the highlight belongs to the selected cell alone.
    QCOMPARE(ShotColour(shot, &page, selected, QPoint(100, 0)), QColor(255, 153, 51));
    QCOMPARE(ShotColour(shot, &page, grid->PicAt(0, 0), QPoint(100, 0)), QColor(224, 227, 230));
    // Both pictures and both lines of a rendered cell lie inside it, which lies inside the
    // grid's view.
    const QList<QLabel*> pics = PicLabels(selected);
    QCOMPARE(pics.size(), 2);
    for (QLabel* pic : pics)
        QVERIFY(ShotShowsWidget(shot, &page, pic));
    // Each label is mapped into the cell's coordinates before the containment test. A label
    // narrower than its size hint would cut its text.
    for (QLabel* label : selected->findChildren<QLabel*>()) {
        QVERIFY(selected->rect().contains(QRect(label->mapTo(selected, QPoint(0, 0)), label->size())));
        QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
    }
    // The cell's geometry is relative to the viewport, so it can be compared with the viewport's
    // rectangle directly.
    QVERIFY(grid->viewport()->rect().contains(grid->PicAt(0, 3)->geometry()));
    // Only %1 is replaced and the last percent sign stays, so a similarity of 87 would read "87%".
    QCOMPARE(b->oDetailForm->findChild<QLabel*>(QStringLiteral("oSimilar"))->text(),
             QStringLiteral("%1%").arg((*std::next(black->Records().begin(), 1))->nSimilarity));

    // Whitelist.
    f->tabWidget->setCurrentIndex(1);
    FaceRecordWhite* white = f->oWhiteRecForm;
    Ui::FaceRecordWhite* w = white->Form();
    white->on_queryBtn_clicked();
    QVERIFY(white->Total() > 8);
    // The tab switch has to come before this click: a cell on a hidden tab page is not visible, so
    // ClickCell would time out and return false.
    QVERIFY(ClickCell(w->tableWidget, 0, 2));
    QVERIFY(!w->frameDetail->isHidden());
    SettlePictures();
    QVERIFY(WaitPainted(&page));
    shot = ShootScreen(&page, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("face_alarm_white"));
    QVERIFY(HasContent(shot));
    QCOMPARE(FirstBlankButton(&page), QString());
    QVERIFY(ShotShowsWidget(shot, &page, w->oDetailForm->findChild<QLabel*>(QStringLiteral("labelPic"))));
    // The sample point is the one used on the blacklist tab, so both tabs must draw a selected
    // cell in the same colour.
    QCOMPARE(ShotColour(shot, &page, w->tableWidget->PicAt(0, 2), QPoint(100, 0)), QColor(255, 153, 51));
    QCOMPARE(w->tableWidget->columnCount(), 8);
    QVERIFY(!w->homeBtn->isEnabled());
}

HALVERN_TEST_MAIN(TstFaceAlarmRecordsScreens)
#include "tst_face_alarm_records_screens.moc"
} // namespace tst_face_alarm_records_screens
