// The keyword search box.
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "search_edit.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_search_edit {

// Drives a SearchEdit through focus changes, key presses and resets, and checks the text shown,
// the placeholder state and the keywords sent by input_changed. A fresh window is built before
// each test function and deleted after it, with a plain line edit beside the box to hold the
// focus. Moving the focus between the two is what removes the placeholder or puts it back. Signal
// spies are created or cleared right before the step they measure, so their counts leave out
// earlier typing.
class TstSearchEdit : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void startsWithPlaceholder();
    void reportsTypedKeywords();
    void resetButtonClearsTheKeyword();
    void deletingAllKeepsFocusWithoutPlaceholder();
    void resetWhileFocusedKeepsThePlaceholder();

private:
    void Focus(QWidget* widget);

    // Parent of the other widgets, so deleting it frees them all; their pointers are not reset and
    // hold good only until cleanup.
    QWidget* m_window = nullptr;
    SearchEdit* m_search = nullptr;
    SearchEditBox* m_edit = nullptr;
    QLineEdit* m_other = nullptr;
};

void TstSearchEdit::init()
{
    m_window = new QWidget;
    m_other = new QLineEdit(m_window); // first in the chain: takes the focus on activation
    m_other->move(0, 40);
    m_search = new SearchEdit(m_window);
    m_window->resize(200, 80);
    m_window->show();
    QApplication::setActiveWindow(m_window);
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    // The box must start without the focus, since gaining it would already have removed the
    // placeholder that the tests expect to find.
    QTRY_VERIFY_WITH_TIMEOUT(m_other->hasFocus(), kServiceWaitMs);
    m_edit = m_search->findChild<SearchEditBox*>("lineEdit");
    QVERIFY(m_edit);
}

void TstSearchEdit::cleanup()
{
    delete m_window;
    m_window = nullptr;
}

void TstSearchEdit::Focus(QWidget* widget)
{
    widget->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY_WITH_TIMEOUT(widget->hasFocus(), kServiceWaitMs);
}

void TstSearchEdit::startsWithPlaceholder()
{
    QCOMPARE(m_search->objectName(), QString("SearchEdit"));
    QCOMPARE(m_search->height(), 25);
    QVERIFY(m_search->findChild<QPushButton*>("ResetBtn"));
    QCOMPARE(m_search->findChild<QPushButton*>("ResetBtn")->toolTip(), QString("Reset"));
    // The placeholder is real text in the box, not Qt's own placeholderText, so text() alone
    // cannot tell it from a typed keyword; IsPlaceholder can.
    QCOMPARE(m_edit->text(), QString("Enter Keywords"));
    QVERIFY(m_edit->IsPlaceholder());
    QVERIFY(m_edit->styleSheet().contains("italic"));
    QVERIFY(m_edit->styleSheet().contains("#4d5766"));
    QVERIFY(m_edit->placeholderText().isEmpty());
}

void TstSearchEdit::reportsTypedKeywords()
{
    // Watching starts before the focus moves, because entering the box empties it and reports one
    // empty keyword.
    QSignalSpy keywords(m_search, &SearchEdit::input_changed);
    Focus(m_edit);
    QCOMPARE(m_edit->text(), QString());
    QVERIFY(!m_edit->styleSheet().contains("italic"));
    QCOMPARE(keywords.count(), 1);
    QCOMPARE(keywords.at(0).at(0).toString(), QString());

    keywords.clear();
    // Each key press reports the whole text so far, and the trailing space is kept, not trimmed.
    QTest::keyClicks(m_edit, "cam ");
    QStringList reported;
    for (const QList<QVariant>& args : qAsConst(keywords))
        reported << args.at(0).toString();
    QCOMPARE(reported, QStringList({"c", "ca", "cam", "cam "}));

    Focus(m_other);
    QCOMPARE(m_edit->text(), QString("cam "));
    QVERIFY(!m_edit->IsPlaceholder());
    QVERIFY(!m_edit->styleSheet().contains("italic"));

    // Leaving it empty puts the placeholder back and reports no keyword.
    Focus(m_edit);
    // Emptied before the spy is cleared, so that the single report counted below comes from
    // leaving the box.
    m_edit->clear();
    keywords.clear();
    Focus(m_other);
    QCOMPARE(m_edit->text(), QString("Enter Keywords"));
    QVERIFY(m_edit->styleSheet().contains("italic"));
    QCOMPARE(keywords.count(), 1);
    QCOMPARE(keywords.at(0).at(0).toString(), QString());
}

void TstSearchEdit::resetButtonClearsTheKeyword()
{
    Focus(m_edit);
    QTest::keyClicks(m_edit, "door");
    QSignalSpy keywords(m_search, &SearchEdit::input_changed);
    QTest::mouseClick(m_search->findChild<QPushButton*>("ResetBtn"), Qt::LeftButton);
    QCOMPARE(m_edit->text(), QString("Enter Keywords"));
    QVERIFY(m_edit->IsPlaceholder());
    // One report for the whole reset: "door" gives way to the placeholder, whose own text is not
    // sent as a keyword.
    QCOMPARE(keywords.count(), 1);
    QCOMPARE(keywords.at(0).at(0).toString(), QString());

    m_search->Reset();
    QCOMPARE(m_edit->text(), QString("Enter Keywords"));
    QCOMPARE(keywords.last().at(0).toString(), QString());
}

void TstSearchEdit::deletingAllKeepsFocusWithoutPlaceholder()
{
    Focus(m_edit);
    QTest::keyClicks(m_edit, "abc");
    QSignalSpy keywords(m_search, &SearchEdit::input_changed);
    // Selecting everything lets one key press remove "abc" in a single change, hence exactly one
    // report.
    m_edit->selectAll();
    QTest::keyClick(m_edit, Qt::Key_Delete);
    QCOMPARE(keywords.count(), 1);
    QCOMPARE(keywords.at(0).at(0).toString(), QString());
    QCOMPARE(m_edit->text(), QString());
    QVERIFY(!m_edit->IsPlaceholder());
}

void TstSearchEdit::resetWhileFocusedKeepsThePlaceholder()
{
    // The owning page resets the box while the operator is still in it.
    Focus(m_edit);
    QTest::keyClicks(m_edit, "lobby");
    m_search->Reset();
    // Reset also takes the focus away, so the next Focus is a real entry that empties the box; "a"
    // is then the whole keyword and not an addition to the placeholder.
    QVERIFY(!m_edit->hasFocus());
    QCOMPARE(m_edit->text(), QString("Enter Keywords"));
    QVERIFY(m_edit->IsPlaceholder());

    QSignalSpy keywords(m_search, &SearchEdit::input_changed);
    Focus(m_edit);
    QCOMPARE(m_edit->text(), QString());
    QTest::keyClicks(m_edit, "a");
    QCOMPARE(keywords.last().at(0).toString(), QString("a"));
    QCOMPARE(m_edit->text(), QString("a"));
}

HALVERN_TEST_MAIN(TstSearchEdit)
#include "tst_search_edit.moc"
} // namespace tst_search_edit
