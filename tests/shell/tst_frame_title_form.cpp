// The main window's title bar form, built on a plain widget as the title bar builds it.
#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QtTest>

#include "ui_frame_title.h"

class TstFrameTitleForm : public QObject
{
    Q_OBJECT
private slots:
    void widgetsAndTexts();
    void layoutTree();
    void geometry_data();
    void geometry();
};

void TstFrameTitleForm::widgetsAndTexts()
{
    QWidget bar;
    Ui::FrameTitle ui;
    ui.setupUi(&bar);
    QCOMPARE(bar.objectName(), QString("FrameTitle"));
    QCOMPARE(bar.windowTitle(), QString());
    QCOMPARE(ui.titleFrame->objectName(), QString("titleFrame"));
    QCOMPARE(ui.lblAppName->text(), QString());

    struct Button {
        QPushButton* button;
        const char* name;
        const char* tip;
        bool icon24;
    };
    const Button buttons[] = {
        {ui.mainBtn_3, "mainBtn_3", "System Menu", false},
        {ui.changeBtn, "changeBtn", "Switch User", true},
        {ui.lockBtn, "lockBtn", "Lock", true},
        {ui.sosBtn, "sosBtn", "User Manual", true},
        {ui.serviceBtn, "serviceBtn", "", true},
        {ui.minBtn, "minBtn", "", false},
        {ui.maxBtn, "maxBtn", "", false},
        {ui.closeBtn, "closeBtn", "", false},
    };
    for (const Button& b : buttons) {
        QCOMPARE(b.button->objectName(), QString(b.name));
        QCOMPARE(b.button->parentWidget(), ui.titleFrame);
        QCOMPARE(b.button->text(), QString());
        QCOMPARE(b.button->toolTip(), QString(b.tip));
        if (b.icon24)
            QCOMPARE(b.button->iconSize(), QSize(24, 24));
    }
    QVERIFY(!ui.lockBtn->autoRepeat());
    QCOMPARE(ui.changeBtn->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(ui.mainBtn_3->minimumSize(), QSize(131, 60));
    QCOMPARE(ui.mainBtn_3->maximumSize(), QSize(131, 60));
    QCOMPARE(bar.minimumHeight(), 60);
    QCOMPARE(bar.maximumHeight(), 60);
    QCOMPARE(bar.size(), QSize(857, 60));
}

void TstFrameTitleForm::layoutTree()
{
    QWidget bar;
    Ui::FrameTitle ui;
    ui.setupUi(&bar);

    auto* outer = qobject_cast<QHBoxLayout*>(bar.layout());
    QVERIFY(outer);
    QCOMPARE(outer->objectName(), QString("horizontalLayout_6"));
    QCOMPARE(outer->spacing(), 0);
    QCOMPARE(outer->contentsMargins(), QMargins(0, 0, 0, 0));
    QCOMPARE(outer->itemAt(0)->widget(), static_cast<QWidget*>(ui.titleFrame));

    auto* row = qobject_cast<QHBoxLayout*>(ui.titleFrame->layout());
    QVERIFY(row);
    QCOMPARE(row->objectName(), QString("horizontalLayout_4"));
    QCOMPARE(row->spacing(), 20);
    QCOMPARE(row->contentsMargins(), QMargins(0, 0, 5, 0));
    QCOMPARE(row->count(), 2);
    QCOMPARE(row->stretch(0), 0);
    QCOMPARE(row->stretch(1), 1);

    auto* menuColumn = qobject_cast<QVBoxLayout*>(row->itemAt(0)->layout());
    QVERIFY(menuColumn);
    QCOMPARE(menuColumn->objectName(), QString("verticalLayout_7"));
    QCOMPARE(menuColumn->spacing(), 0);
    QCOMPARE(menuColumn->contentsMargins().left(), 0);
    QCOMPARE(menuColumn->itemAt(0)->widget(), static_cast<QWidget*>(ui.mainBtn_3));

    auto* rest = qobject_cast<QHBoxLayout*>(row->itemAt(1)->layout());
    QVERIFY(rest);
    QCOMPARE(rest->objectName(), QString("horizontalLayout_3"));
    QCOMPARE(rest->spacing(), 6);
    QCOMPARE(rest->contentsMargins().top(), 0);
    QCOMPARE(rest->itemAt(0)->layout(), static_cast<QLayout*>(ui.verticalLayout_2));
    QCOMPARE(ui.verticalLayout_2->spacing(), 6);
    QCOMPARE(ui.verticalLayout_2->count(), 2);
    QCOMPARE(ui.verticalLayout_2->itemAt(0)->layout(), static_cast<QLayout*>(ui.horizontalLayout_2));
    QSpacerItem* below = ui.verticalLayout_2->itemAt(1)->spacerItem();
    QVERIFY(below);
    QCOMPARE(below->sizeHint(), QSize(20, 40));
    QVERIFY(below->expandingDirections() & Qt::Vertical);

    // The row of buttons, left to right.
    QHBoxLayout* buttons = ui.horizontalLayout_2;
    QCOMPARE(buttons->spacing(), 0);
    QCOMPARE(buttons->contentsMargins().bottom(), 0);
    QCOMPARE(buttons->count(), 11);
    const QList<QWidget*> order = {nullptr, ui.lblAppName, nullptr, ui.changeBtn, ui.lockBtn, ui.sosBtn, ui.serviceBtn,
        nullptr, ui.minBtn, ui.maxBtn, ui.closeBtn};
    for (int i = 0; i < order.size(); ++i) {
        if (order[i])
            QCOMPARE(buttons->itemAt(i)->widget(), order[i]);
        else
            QVERIFY2(buttons->itemAt(i)->spacerItem(), qPrintable(QString::number(i)));
    }
    QCOMPARE(buttons->itemAt(0)->spacerItem()->sizeHint(), QSize(40, 20));
    QSpacerItem* gap = buttons->itemAt(7)->spacerItem();
    QCOMPARE(gap->sizeHint().width(), 10);
    QVERIFY(!(gap->expandingDirections() & Qt::Horizontal));
}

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

QTEST_MAIN(TstFrameTitleForm)
#include "tst_frame_title_form.moc"
