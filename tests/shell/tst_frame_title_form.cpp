// The main window's title bar form, built on a plain widget as the title bar builds it:
// its height and button row hold at every window width.
#include <QFrame>
#include <QPushButton>
#include <QtTest>

#include "test_main.h"
#include "ui_frame_title.h"

namespace tst_frame_title_form {

class TstFrameTitleForm : public QObject
{
    Q_OBJECT
private slots:
    void geometry_data();
    void geometry();
};

void TstFrameTitleForm::geometry_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("initial") << 857;
    QTest::newRow("wide") << 1920;
    QTest::newRow("very wide") << 3840;
}

void TstFrameTitleForm::geometry()
{
    QFETCH(int, width);
    QWidget bar;
    Ui::FrameTitle ui;
    ui.setupUi(&bar);
    bar.resize(width, 200);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));

    QCOMPARE(bar.height(), 60);
    QCOMPARE(bar.width(), width);
    QCOMPARE(ui.mainBtn_3->size(), QSize(131, 60));
    QCOMPARE(ui.mainBtn_3->pos(), QPoint(0, 0));
    // Fixed 10-pixel gap between the function buttons and the window buttons.
    QCOMPARE(ui.minBtn->x() - (ui.serviceBtn->x() + ui.serviceBtn->width()), 10);
    // The buttons sit side by side, the close button 5 pixels from the right.
    QCOMPARE(ui.changeBtn->x() + ui.changeBtn->width(), ui.lockBtn->x());
    QCOMPARE(ui.maxBtn->x() + ui.maxBtn->width(), ui.closeBtn->x());
    QCOMPARE(ui.closeBtn->x() + ui.closeBtn->width(), ui.titleFrame->width() - 5);
}

HALVERN_TEST_MAIN(TstFrameTitleForm)
#include "tst_frame_title_form.moc"
} // namespace tst_frame_title_form
