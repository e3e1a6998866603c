// The view editor's layout bar: the quick buttons' layouts and the pop-up's toggle and place.
#include <QFrame>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "play_ctrl_layout.h"
#include "test_main.h"
#include "view_layout.h"

namespace tst_view_layout {

class TstViewLayout : public QObject
{
    Q_OBJECT

private slots:
    void quickButtons_data();
    void quickButtons();
    void popupTogglesAboveButton();
};

void TstViewLayout::quickButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("layout");
    // Never the variants 4, 7 or 13 of the same pane counts.
    QTest::newRow("one") << "Screen1" << 0;
    QTest::newRow("four") << "Screen4_1" << 3;
    QTest::newRow("nine") << "Screen9" << 11;
    QTest::newRow("sixteen") << "Screen16" << 15;
}

void TstViewLayout::quickButtons()
{
    QFETCH(QString, button);
    QFETCH(int, layout);
    ViewLayout bar;
    bar.show();
    QList<int> chosen;
    QList<int> popupChosen;
    connect(&bar, &ViewLayout::OnClickLayout, [&chosen](VIDEO_LAYOUT_E l) { chosen << l; });
    connect(bar.m_pPlayCtrlLayout, &PlayCtrlLayout::OnClickLayout, [&popupChosen](VIDEO_LAYOUT_E l) { popupChosen << l; });
    QVERIFY(bar.findChild<QFrame*>("PlayCtrlPanel"));
    // The buttons are found by the names the style sheet draws them by, inside the bar.
    QPushButton* btn = bar.findChild<QPushButton*>(button);
    QVERIFY(btn);
    QCOMPARE(btn->parentWidget()->objectName(), QString("PlayCtrlPanel"));
    QTest::mouseClick(btn, Qt::LeftButton);
    QCOMPARE(chosen, QList<int>{layout});
    QVERIFY(popupChosen.isEmpty());
    QVERIFY(bar.m_pPlayCtrlLayout->isHidden());
}

void TstViewLayout::popupTogglesAboveButton()
{
    QWidget window;
    window.resize(700, 400);
    ViewLayout* bar = new ViewLayout(&window);
    bar->setGeometry(0, 300, 606, 42);
    // Where the pop-up fits on the screen beside the button.
    window.move(0, 150);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QPushButton* btn = bar->findChild<QPushButton*>("btnLayout");
    QVERIFY(btn);
    QCOMPARE(btn->toolTip(), QString("Layout"));
    PlayCtrlLayout* popup = bar->m_pPlayCtrlLayout;
    QVERIFY(popup->isHidden());
    int chosen = 0;
    connect(bar, &ViewLayout::OnClickLayout, [&chosen]() { ++chosen; });

    QTest::mouseClick(btn, Qt::LeftButton);
    QVERIFY(popup->isVisible());
    QVERIFY(popup->isWindow());
    // Bottom edge 5 px above the button's top, 115 px left of it.
    const QPoint buttonTop = btn->mapToGlobal(QPoint(0, 0));
    QCOMPARE(popup->pos(), QPoint(buttonTop.x() - 115, buttonTop.y() - popup->height() - 5));
    QVERIFY(popup->height() > 0);

    QTest::mouseClick(btn, Qt::LeftButton);
    QVERIFY(popup->isHidden());
    QTest::mouseClick(btn, Qt::LeftButton);
    QVERIFY(popup->isVisible());
    QCOMPARE(chosen, 0);
}

HALVERN_TEST_MAIN(TstViewLayout)
#include "tst_view_layout.moc"
} // namespace tst_view_layout
