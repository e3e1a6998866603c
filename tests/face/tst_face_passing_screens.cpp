// The pass-through records tab after a search of the demo site's last 30 days with a
// record selected, on a real X server with the shipped style sheet.
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "face_record_passing.h"
#include "face_record_passing_detial.h"
#include "face_show_pictrue_wdt.h"
#include "pic_table_widget.h"
#include "screen_shot.h"
#include "shot_checks.h"
#include "settle_pictures.h"
#include "test_main.h"
#include "test_site.h"
#include "ui_face_record_passing.h"

namespace tst_face_passing_screens {

// Runs one search in the pass-through records form, selects a record by clicking its cell and
// checks a screenshot of the result. initTestCase has to apply the style sheet and log in before
// the form is built and searched. Widget state is checked next to colours read from the shot, so
// both the form's logic and what reached the screen are covered.
class TstFacePassingScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { delete m_site; }
    void searchedWithSelection();

private:
    TestSite* m_site = nullptr;
};

// Runs once for the whole class. mkpath also succeeds when the directory already exists, so
// repeated runs pass.
void TstFacePassingScreens::initTestCase()
{
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir().mkpath(QStringLiteral(HALVERN_SCREENSHOT_DIR)));
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstFacePassingScreens::searchedWithSelection()
{
    FaceRecordPassing form;
    Ui::FaceRecordPassing* ui = form.Form();
    form.resize(1400, 820);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.ResetData();
    QTest::mouseClick(ui->btnLast1Month, Qt::LeftButton);
    form.on_queryBtn_clicked();
    // More than 16 records means more than one page, which the range text and the enabled nextBtn
    // checked at the end depend on.
    QVERIFY(form.Total() > 16);
    PicTableWidget* grid = ui->tableWidget;
    // The second cell of the first row, so the selection is not simply the first record.
    FaceShowPictrueWdt* cell = grid->PicAt(0, 1);
    QVERIFY(cell);
    QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(60, 60));
    QVERIFY(!ui->frameDetail->isHidden());
    // Pictures first, then painting: a shot taken earlier could miss the cells' or the detail's
    // pictures.
    SettlePictures();
    QVERIFY(WaitPainted(&form));

    const QImage shot = ShootScreen(&form, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("face_passing_records"));
    QVERIFY(HasContent(shot));
    QCOMPARE(FirstBlankButton(&form), QString());
    QVERIFY(ShotShowsWidget(shot, &form, ui->oDetailForm->findChild<QLabel*>(QStringLiteral("labelPic"))));
    // The selected cell's frame is orange on screen, its neighbour's grey.
    FaceShowPictrueWdt* current = grid->PicAt(grid->currentRow(), grid->currentColumn());
    QVERIFY(current);
    QCOMPARE(current->GetId(), form.SelectedId());
    QCOMPARE(ShotColour(shot, &form, current, QPoint(100, 0)), QColor(255, 153, 51));
    // A neighbour in the same row: column 1 if the selection is in column 0, otherwise column 0.
    FaceShowPictrueWdt* other = grid->PicAt(grid->currentRow(), grid->currentColumn() == 0 ? 1 : 0);
    QCOMPARE(ShotColour(shot, &form, other, QPoint(100, 0)), QColor(224, 227, 230));
    QVERIFY(ui->labelTotal->text().startsWith(QStringLiteral("1 - 16 ")));
    QVERIFY(!ui->homeBtn->isEnabled());
    QVERIFY(ui->nextBtn->isEnabled());
}

HALVERN_TEST_MAIN(TstFacePassingScreens)
#include "tst_face_passing_screens.moc"
} // namespace tst_face_passing_screens
