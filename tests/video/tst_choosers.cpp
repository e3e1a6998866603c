// The layout chooser: which items show on which rows for the lists in use, a click
// emitting its layout after closing, deactivation hiding it silently. The stream
// chooser: its items, the stream given back, the refusal without a current item.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTimer>
#include <QtTest>

#include "dialog_title.h"
#include "grid_item_widget.h"
#include "notices.h"
#include "patrol_list.h"
#include "play_ctrl_layout.h"
#include "play_select_stream.h"
#include "screen_shot.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_choosers {

namespace {

// Rows of captions as the grid shows them, "|" between rows; the M*N item as "M*N".
QString Rows(PlayCtrlLayout& chooser)
{
    auto* grid = chooser.findChild<QGridLayout*>(QStringLiteral("gridLayout"));
    QMap<int, QMap<int, QString>> rows;
    // The index follows the layout's internal order, not the position on screen. The nested maps
    // sort by row and then by column, so the text does not depend on the order in which items were
    // added.
    for (int i = 0; i < grid->count(); ++i) {
        QWidget* item = grid->itemAt(i)->widget();
        // An entry without a widget gives null. isVisibleTo asks whether the item would show
        // together with the chooser, so it also works while the chooser has not been shown, where
        // isVisible would be false.
        if (!item || !item->isVisibleTo(&chooser))
            continue;
        int r, c, rs, cs;
        grid->getItemPosition(i, &r, &c, &rs, &cs);
        rows[r][c] = item->findChild<QLabel*>()->text();
    }
    QStringList lines;
    for (const auto& row : rows)
        lines << QStringList(row.values()).join(' ');
    return lines.join(QStringLiteral(" | "));
}

int VisibleItems(PlayCtrlLayout& chooser)
{
    // Counts the items among the chooser's children, not the grid's entries. An item left visible
    // outside the grid, or two sharing a cell, is missing from Rows but counted here.
    int n = 0;
    for (GridItemWidget* item : chooser.findChildren<GridItemWidget*>())
        n += item->isVisibleTo(&chooser) ? 1 : 0;
    return n;
}

}  // namespace

// The layout chooser is tested through its widgets and its OnClickLayout signal, the stream
// chooser as a modal dialog driven from inside its own event loop. Style and style sheet are set
// once for the whole run, and only the refusal test needs a TestSite.
class TstChoosers : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void layoutLists_data();
    void layoutLists();
    void clickEmitsAfterClosing_data();
    void clickEmitsAfterClosing();
    void deactivationHidesSilently();
    void streamChoice_data();
    void streamChoice();
    void streamNeedsACurrentItem();
    void screenshots();
};

void TstChoosers::initTestCase()
{
    // Fusion comes with Qt on every platform, so the look does not follow the desktop's own style.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QVERIFY(ApplyShippedStyleSheet());
}

void TstChoosers::layoutLists_data()
{
    QTest::addColumn<QList<int>>("layouts");  // empty: the default list of the constructor
    QTest::addColumn<QString>("rows");
    QTest::newRow("default") << QList<int>() << "1 3 4 4 5 6 7 8 9 | 10 10 13 16 17 25 32 36 64";
    // The layouts are split over two rows with the odd one above: 13 give 7 and 6.
    QTest::newRow("playback") << QList<int>{0, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15}
                              << "1 3 4 4 5 6 7 | 8 9 10 10 13 16";
    // M*N takes a row of its own and is left out of the split; the other 18 give 9 and 9.
    QTest::newRow("wall") << QList<int>{21, 0, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}
                          << "M*N | 1 3 4 4 5 6 7 8 9 | 10 10 13 16 17 25 32 36 64";
    QTest::newRow("wall window splits") << QList<int>{21, 0, 3, 11, 15} << "M*N | 1 4 | 9 16";
    QTest::newRow("odd count") << QList<int>{0, 3, 11} << "1 4 | 9";
    // Entries without an item still count in the row length.
    QTest::newRow("layout 5 counts") << QList<int>{0, 5, 3, 11} << "1 4 | 9";
    QTest::newRow("only 27") << QList<int>{27} << "";
    // An empty list already means the default, so -1 marks a list that is really empty; the test
    // drops negative entries when it builds the list.
    QTest::newRow("empty") << QList<int>{-1} << "";
}

void TstChoosers::layoutLists()
{
    QFETCH(QList<int>, layouts);
    QFETCH(QString, rows);
    PlayCtrlLayout chooser;
    QCOMPARE(chooser.objectName(), QStringLiteral("PopWindBackgroud"));
    if (!layouts.isEmpty()) {
        // Set a different list first: the items are taken out and placed again.
        QList<VIDEO_LAYOUT_E> wall{VIDEO_LAYOUT_GRID, VIDEO_LAYOUT_0};
        chooser.SetLayoutList(wall);
        QList<VIDEO_LAYOUT_E> list;
        for (int layout : layouts)
            if (layout >= 0)
                list << VIDEO_LAYOUT_E(layout);
        chooser.SetLayoutList(list);
    }
    QCOMPARE(Rows(chooser), rows);
    // Splitting the expected text at blanks and bars leaves one piece per caption, and M*N
    // contains neither. The number must match the visible items, which catches items that Rows
    // cannot show.
    QCOMPARE(VisibleItems(chooser), rows.split(QRegularExpression("[ |]+"), Qt::SkipEmptyParts).size());
}

void TstChoosers::clickEmitsAfterClosing_data()
{
    // Every item: its button's object name, the caption under it and the layout it gives.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("layout");
    // Captions such as 4, 5 and 10 occur twice, so the button's object name identifies the item.
    // Layout 5 has no entry because it has no item.
    const struct {
        const char* button;
        const char* caption;
        int layout;
    } items[] = {{"ScreenMN", "M*N", 21},    {"Screen1", "1", 0},        {"Screen2", "2", 1},
                 {"Screen3", "3", 2},        {"Screen4_1", "4", 3},      {"Screen4_2", "4", 4},
                 {"Screen5_1", "5", 6},      {"Screen5_2", "5", 7},      {"Screen6", "6", 8},
                 {"Screen7", "7", 9},        {"Screen8", "8", 10},       {"Screen9", "9", 11},
                 {"Screen10_1", "10", 12},   {"Screen10_2", "10", 13},   {"Screen13", "13", 14},
                 {"Screen16", "16", 15},     {"Screen17", "17", 16},     {"Screen25", "25", 17},
                 {"Screen32", "32", 18},     {"Screen36", "36", 19},     {"Screen64", "64", 20}};
    for (const auto& item : items)
        QTest::newRow(item.button) << item.button << item.caption << item.layout;
}

void TstChoosers::clickEmitsAfterClosing()
{
    QFETCH(QString, button);
    QFETCH(QString, caption);
    QFETCH(int, layout);
    PlayCtrlLayout chooser;
    // The default list has no M*N item, so it is added in front; with it every button in the table
    // is placed.
    QList<VIDEO_LAYOUT_E> wall = PlayCtrlLayout::DefaultLayouts();
    wall.prepend(VIDEO_LAYOUT_GRID);
    chooser.SetLayoutList(wall);
    chooser.show();
    bool hiddenAtSignal = false;
    QList<int> emitted;
    // Sender and receiver share a thread, so the lambda runs during the emission and sees whether
    // the chooser was hidden by then. Checking after click() could not tell the order.
    connect(&chooser, &PlayCtrlLayout::OnClickLayout, this, [&](VIDEO_LAYOUT_E chosen) {
        hiddenAtSignal = chooser.isHidden();
        emitted << int(chosen);
    });
    auto* pushButton = chooser.findChild<QPushButton*>(button);
    QVERIFY(pushButton);
    // The caption is a label beside the button under the same parent, not the button's own text.
    QCOMPARE(pushButton->parentWidget()->findChild<QLabel*>()->text(), caption);
    pushButton->click();
    // Comparing the whole list also catches a second emission from one click.
    QCOMPARE(emitted, QList<int>{layout});
    QVERIFY(hiddenAtSignal);
}

void TstChoosers::deactivationHidesSilently()
{
    PlayCtrlLayout chooser;
    chooser.show();
    QSignalSpy spy(&chooser, &PlayCtrlLayout::OnClickLayout);
    QEvent deactivate(QEvent::WindowDeactivate);
    // sendEvent delivers at once, so the result can be checked on the next line and does not
    // depend on a window manager moving the focus.
    QApplication::sendEvent(&chooser, &deactivate);
    QVERIFY(chooser.isHidden());
    QCOMPARE(spy.count(), 0);
}

void TstChoosers::streamChoice_data()
{
    QTest::addColumn<int>("choose");  // -1: untouched
    QTest::addColumn<QString>("finish");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("stream");
    QTest::newRow("untouched") << -1 << "ok" << int(QDialog::Accepted) << 0;
    QTest::newRow("third") << 2 << "ok" << int(QDialog::Accepted) << 2;
    QTest::newRow("sub") << 1 << "ok" << int(QDialog::Accepted) << 1;
    // GetStream returns the chosen stream even after a rejection, so a caller must look at the
    // result of exec() before using it.
    QTest::newRow("cancel") << 2 << "cancel" << int(QDialog::Rejected) << 2;
    QTest::newRow("title close") << 1 << "close" << int(QDialog::Rejected) << 1;
}

void TstChoosers::streamChoice()
{
    QFETCH(int, choose);
    QFETCH(QString, finish);
    QFETCH(int, result);
    QFETCH(int, stream);
    PlaySelectStream dialog;
    QCOMPARE(dialog.windowTitle(), QCoreApplication::translate("PlaySelectStream", "Select Stream"));
    auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("cbxStream"));
    QCOMPARE(combo->count(), 3);
    for (int i = 0; i < 3; ++i) {
        // The texts come from the patrol list's stream names, so both places must offer the same
        // wording, with the stream number as item data.
        QCOMPARE(combo->itemText(i), PatrolList::GetStreamName(i));
        QCOMPARE(combo->itemData(i).toInt(), i);
    }
    QVERIFY(dialog.findChild<QPushButton*>(QStringLiteral("btnOk")));
    if (choose >= 0)
        combo->setCurrentIndex(choose);
    // exec() blocks, so the closing action is queued beforehand and runs once the dialog's event
    // loop has started. The text is captured by copy, the dialog by reference, as it outlives the
    // call.
    QTimer::singleShot(0, &dialog, [&dialog, finish] {
        if (finish == "ok")
            dialog.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        else if (finish == "cancel")
            dialog.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
        else
            emit dialog.findChild<DialogTitle*>()->closeWdtSig();
    });
    QCOMPARE(dialog.exec(), result);
    QCOMPARE(dialog.GetStream(), stream);
}

void TstChoosers::streamNeedsACurrentItem()
{
    TestSite site;
    Notices notices;
    PlaySelectStream dialog;
    // Index -1 clears the current item, the state in which OK has to be refused.
    dialog.findChild<QComboBox*>(QStringLiteral("cbxStream"))->setCurrentIndex(-1);
    bool stillOpen = false;
    QTimer::singleShot(0, &dialog, [&] {
        dialog.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        // Visibility is noted right after the click, because reject() then closes the dialog in
        // any case. Without that reject() a correct refusal would leave exec() waiting for ever.
        stillOpen = dialog.isVisible();
        dialog.reject();
    });
    dialog.exec();
    QVERIFY(stillOpen);
    // Settled before the texts are read, so that a notice still on its way is included.
    notices.Settle();
    QCOMPARE(notices.texts, QStringList{QCoreApplication::translate("PlaySelectStream", "Please select a stream.")});
    QCOMPARE(notices.types, QList<int>{1});
}

void TstChoosers::screenshots()
{
    // mkpath(".") creates the screenshot directory itself, with missing parents, and also succeeds
    // if it exists.
    QVERIFY(QDir(QStringLiteral(HALVERN_SCREENSHOT_DIR)).mkpath(QStringLiteral(".")));
    PlayCtrlLayout chooser;
    QList<VIDEO_LAYOUT_E> wall = PlayCtrlLayout::DefaultLayouts();
    wall.prepend(VIDEO_LAYOUT_GRID);
    chooser.SetLayoutList(wall);
    chooser.move(100, 100);
    chooser.show();
    // A picture taken before the window is exposed could miss its content.
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    QVERIFY(HasContent(ShootScreen(&chooser, HALVERN_SCREENSHOT_DIR, QStringLiteral("layout_chooser_wall"))));
    chooser.hide();

    PlaySelectStream dialog;
    dialog.move(100, 400);
    // Shown with show() instead of exec(), so the function goes on and can take the picture.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(HasContent(ShootScreen(&dialog, HALVERN_SCREENSHOT_DIR, QStringLiteral("stream_chooser"))));
}

HALVERN_TEST_MAIN(TstChoosers)
#include "tst_choosers.moc"
} // namespace tst_choosers
