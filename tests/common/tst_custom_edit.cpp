// Validated edits: input rules, number range, multi-line limit, keyword prompt and the
// date-time edit with its calendar pop-up.
#include <QAction>
#include <QLabel>
#include <QRegExpValidator>
#include <QTextCursor>
#include <QtTest>

#include "custom_calendar.h"
#include "custom_edit.h"
#include "test_main.h"

namespace tst_custom_edit {

namespace {

// Feeds the edits with simulated keys, focus events, direct calls and hand-raised signals, then
// compares text, tool tip, validator state and emitted keywords with the expected values. Most
// tests never show a window: focus events are sent straight to the widget, and a helper raises
// editingFinished itself. The pop-up tests do show one, because the calendar's position is
// compared in screen coordinates. Slots ending in _data supply rows, and the slot of the same name
// runs once per row on a fresh edit.
void SendFocus(QWidget* widget, QEvent::Type type)
{
    QFocusEvent event(type, Qt::TabFocusReason);
    QApplication::sendEvent(widget, &event);
}

void Finish(CustomEdit& edit, const QString& text)
{
    // setText puts the text in without the refusal that typed keys meet, so even a value out of
    // range reaches the handlers of editingFinished.
    edit.setText(text);
    emit edit.editingFinished();
}

} // namespace

class TstCustomEdit : public QObject
{
    Q_OBJECT
private slots:
    void numberRangeWithLabel();
    void numberRangeOneDigit();
    void numberFinish_data();
    void numberFinish();
    void numberFinishOnlyForTheNumberRule();
    void characterRules_data();
    void characterRules();
    void codeRuleTooltipAndShortText();
    void passwordRule();
    void devAddrEdit();
    void deviceAddresses_data();
    void deviceAddresses();

    void multiLineDropsExcessInTheMiddle();
    void multiLineKeepsMarkupAsText();
    void multiLineCutsLongSetText();
    void multiLineWithoutLimitTakesNothing();

    void searchLinePrompt();
    void searchLineClearButton();

    void dateTimeRange();
    void dateTimePopupToggles();
    void dateTimePopupPlacement();
    void dateTimeTakesCalendarChoice();
};

void TstCustomEdit::numberRangeWithLabel()
{
    CustomEdit edit;
    QLabel label;
    // The maximum comes before the minimum, while the tool tip and the label show the minimum
    // first.
    edit.SetNumberRange(255, 1, &label);
    QCOMPARE(edit.toolTip(), QString("1 to 255"));
    QCOMPARE(label.text(), QString("[1-255]"));
    // The maximum 255 has three digits, so the fourth and fifth keys are refused and 12345 stops
    // at 123.
    QTest::keyClicks(&edit, "12345");
    QCOMPARE(edit.text(), QString("123"));
    edit.clear();
    // Refused keys are dropped one by one without blocking later ones: the letter and the minus
    // vanish, 4 and 7 stay.
    QTest::keyClicks(&edit, "4a-7");
    QCOMPARE(edit.text(), QString("47"));
}

void TstCustomEdit::numberRangeOneDigit()
{
    CustomEdit edit;
    // The label is optional. A maximum of 9 leaves room for one digit, so the 8 is refused.
    edit.SetNumberRange(9, 0, nullptr);
    QCOMPARE(edit.toolTip(), QString("0 to 9"));
    QTest::keyClicks(&edit, "78");
    QCOMPARE(edit.text(), QString("7"));
}

void TstCustomEdit::numberFinish_data()
{
    QTest::addColumn<quint64>("max");
    QTest::addColumn<quint64>("min");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    QTest::newRow("above") << quint64(255) << quint64(1) << "999"
                           << "255";
    QTest::newRow("below") << quint64(255) << quint64(1) << "0"
                           << "1";
    QTest::newRow("leading zeros") << quint64(255) << quint64(1) << "007"
                                   << "7";
    QTest::newRow("inside") << quint64(255) << quint64(1) << "128"
                            << "128";
    // Empty input stays empty; it is not raised to the minimum.
    QTest::newRow("empty") << quint64(255) << quint64(1) << ""
                           << "";
    QTest::newRow("64-bit max") << quint64(18446744073709551615ULL) << quint64(0) << "18446744073709551615"
                                << "18446744073709551615";
    // Twenty nines have as many digits as the largest 64-bit number, so they can all be typed, yet
    // the value does not fit in 64 bits. The result must be the maximum, not the minimum 5 or a
    // wrapped number.
    QTest::newRow("beyond 64 bits") << quint64(18446744073709551615ULL) << quint64(5) << "99999999999999999999"
                                    << "18446744073709551615";
}

void TstCustomEdit::numberFinish()
{
    QFETCH(quint64, max);
    QFETCH(quint64, min);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    CustomEdit edit;
    edit.SetNumberRange(max, min);
    QTest::keyClicks(&edit, typed);
    // While typing only the digits and their count are limited, not the value: 999 stays as typed
    // with a maximum of 255 and is corrected on finishing.
    QCOMPARE(edit.text(), typed);
    QTest::keyClick(&edit, Qt::Key_Return);
    // For other rows this finishes the edit again, so correcting must be repeatable: 999 becomes
    // 255, and 255 must stay 255.
    Finish(edit, edit.text()); // empty text is not acceptable, so Return does not finish it
    QCOMPARE(edit.text(), result);
}

void TstCustomEdit::numberFinishOnlyForTheNumberRule()
{
    CustomEdit edit;
    // Rule 1 also lets digits through, but its text is no number, so finishing must keep the
    // leading zeros that the number range strips.
    edit.SetEditType(1, 10, 1);
    Finish(edit, "007");
    QCOMPARE(edit.text(), QString("007"));
}

void TstCustomEdit::characterRules_data()
{
    QTest::addColumn<int>("rule");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("name: spaces") << 2 << "front door 2" << true;
    QTest::newRow("name: letters and signs") << 2 << "cam-1_(east)#@+.;[]" << true;
    const QString excluded = QStringLiteral("/\\:*?'\"<>|%&");
    // One row per excluded character. The prefix ab is accepted under this rule, so a refusal can
    // only come from the last character.
    for (QChar c : excluded)
        QTest::addRow("name: refuses %s", qPrintable(QString(c))) << 2 << QString("ab") + c << false;

    QTest::newRow("code: mail address") << 3 << "ops.team@example.com" << true;
    QTest::newRow("code: slash and colon") << 3 << "a/b:c" << true;
    // The accepted run is the ASCII block from + to _, with lower-case letters on top. The refused
    // rows below include its direct neighbours: the asterisk comes just before + and the backquote
    // just after _.
    QTest::newRow("code: range + to _") << 3 << "+,-./09:;<=>?@AZ[\\]^_" << true;
    QTest::newRow("code: lower case") << 3 << "abcxyz" << true;
    QTest::newRow("code: space") << 3 << "a b" << false;
    QTest::newRow("code: exclamation") << 3 << "a!" << false;
    QTest::newRow("code: hash") << 3 << "a#" << false;
    QTest::newRow("code: asterisk") << 3 << "a*" << false;
    QTest::newRow("code: backquote") << 3 << "a`" << false;
    QTest::newRow("code: brace") << 3 << "a{" << false;
    QTest::newRow("code: tilde") << 3 << "a~" << false;
    QTest::newRow("code: non-ASCII") << 3 << QString::fromUtf8("caf\u00e9") << false;
    // Rule 6 takes what its tooltip lists and nothing of the range from '+' to '_'.
    QTest::newRow("code spaces: listed") << 6 << "Az09_-+. x" << true;
    // Each of these characters lies inside the block that rule 3 accepts, so a pattern with an
    // unescaped hyphen between + and _ would let them in.
    for (QChar c : QStringLiteral(",/:;<=>?@[\\]^"))
        QTest::addRow("code spaces: refuses %s", qPrintable(QString(c))) << 6 << QString("a") + c << false;
    QTest::newRow("code spaces: tab") << 6 << "a\tb" << false;
    QTest::newRow("code spaces: ampersand") << 6 << "a&b" << false;

    QTest::newRow("number: digits") << 0 << "123" << true;
    QTest::newRow("number: letter") << 0 << "12a" << false;
    QTest::newRow("number: sign") << 0 << "-1" << false;
}

void TstCustomEdit::characterRules()
{
    QFETCH(int, rule);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    CustomEdit edit;
    // A length of 1 to 64 fits every row's text, so the verdict depends on the characters alone.
    edit.SetEditType(rule, 64, 1);
    QVERIFY(edit.validator());
    QString input = text;
    int pos = 0;
    const QValidator::State state = edit.validator()->validate(input, pos);
    QCOMPARE(state == QValidator::Acceptable, accepted);
    // Together with the line above this rules out Intermediate. A refused character must give
    // Invalid, because a line edit lets Intermediate text in and only withholds acceptance.
    QCOMPARE(state == QValidator::Invalid, !accepted);
    // Typed or pasted, a refused text does not get in.
    edit.clear();
    // insert() validates the result as typing does, whereas setText() would not refuse it. The
    // whole insertion is dropped: ab followed by a slash leaves an empty field, not ab.
    edit.insert(text);
    QCOMPARE(edit.text(), accepted ? text : QString());
}

void TstCustomEdit::codeRuleTooltipAndShortText()
{
    CustomEdit edit;
    // The length arguments are maximum, then minimum, as in SetNumberRange.
    edit.SetEditType(3, 32, 4);
    QCOMPARE(edit.toolTip(),
        QString("4 to 32 characters, including letters (a-z, A-Z), digits (0-9), underscores (_), hyphens (-), "
                "plus signs (+) and dots (.)."));
    QTest::keyClicks(&edit, "ab");
    QCOMPARE(edit.text(), QString("ab"));
    // Text below the minimum of 4 must remain in the field, or nobody could type their way to a
    // valid length; it just is not acceptable yet. The fourth character makes it so.
    QVERIFY(!edit.hasAcceptableInput());
    QTest::keyClicks(&edit, "cd");
    QVERIFY(edit.hasAcceptableInput());

    edit.SetEditType(2, 16, 1);
    QCOMPARE(edit.toolTip(), QString("1 to 16 characters, excluding /\\:*?'\"<>|%&"));
    // The same edit is switched from a rule with a tool tip and a validator to one with neither,
    // which shows that the settings of the earlier rule are removed.
    edit.SetEditType(5, 16, 1);
    QCOMPARE(edit.toolTip(), QString());
    QVERIFY(!edit.validator());
}

void TstCustomEdit::passwordRule()
{
    CustomEdit edit;
    edit.SetEditType(4, 16, 6);
    QCOMPARE(edit.echoMode(), QLineEdit::Password);
    QCOMPARE(edit.maxLength(), 16);
    QVERIFY(edit.inputMethodHints() & Qt::ImhHiddenText);
    QCOMPARE(edit.toolTip(), QString());
    // With no validator the length is held by maxLength alone: of the 20 letters typed below, the
    // first 16 stay.
    QVERIFY(!edit.validator());
    QTest::keyClicks(&edit, "abcdefghijklmnopqrst");
    QCOMPARE(edit.text(), QString("abcdefghijklmnop"));

    QVERIFY(edit.testAttribute(Qt::WA_InputMethodEnabled));
    // Focus switches the input method off and selects the whole password, so the next key replaces
    // it. Losing focus must switch the input method on again.
    SendFocus(&edit, QEvent::FocusIn);
    QVERIFY(!edit.testAttribute(Qt::WA_InputMethodEnabled));
    QCOMPARE(edit.selectedText(), edit.text());
    SendFocus(&edit, QEvent::FocusOut);
    QVERIFY(edit.testAttribute(Qt::WA_InputMethodEnabled));
}

void TstCustomEdit::devAddrEdit()
{
    DevAddrEdit edit;
    QCOMPARE(edit.maxLength(), 128);
    QCOMPARE(edit.toolTip(), QString("1 to 128 characters"));
    // This edit limits only the length while text is entered; a slash, a space and a colon all go
    // in. Whether the text is an address is a separate question, answered by HasAddressOrDomain.
    edit.insert("cam.example.org/with any:text");
    QCOMPARE(edit.text(), QString("cam.example.org/with any:text"));
}

void TstCustomEdit::multiLineDropsExcessInTheMiddle()
{
    MulitLineEdit edit;
    edit.SetTextLength(10, 1);
    QCOMPARE(edit.toolTip(), QString("1 to 10 characters"));
    // Ten characters fill the limit exactly, so one more key is too many.
    edit.setPlainText("0123456789");
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(4);
    // textCursor() returns a copy, so moving it has no effect on the edit until it is set back.
    edit.setTextCursor(cursor);
    QTest::keyClick(&edit, Qt::Key_X);
    // The typed character is the one to go. Cutting the end instead would give 0123x45678 and lose
    // the 9. The cursor also has to return to 4, or the next key would land in the wrong place.
    QCOMPARE(edit.GetText(), QString("0123456789"));
    QCOMPARE(edit.textCursor().position(), 4);

    // Below the limit a character goes in where typed.
    edit.setPlainText("012345678");
    // A fresh copy is fetched because the new text has replaced the content the old cursor pointed
    // into.
    cursor = edit.textCursor();
    cursor.setPosition(4);
    edit.setTextCursor(cursor);
    QTest::keyClick(&edit, Qt::Key_X);
    QCOMPARE(edit.GetText(), QString("0123x45678"));
    QCOMPARE(edit.textCursor().position(), 5);
}

void TstCustomEdit::multiLineKeepsMarkupAsText()
{
    MulitLineEdit edit;
    edit.SetTextLength(10, 0);
    // The markup counts as eight plain characters, which leaves room for y and z but not w. If the
    // text were read back as HTML, the tags would vanish from the result.
    edit.setPlainText("<b>x</b>");
    // setPlainText leaves the cursor at the start, so without this move the keys would go in
    // before the markup.
    edit.moveCursor(QTextCursor::End);
    QTest::keyClicks(&edit, "yzw");
    QCOMPARE(edit.GetText(), QString("<b>x</b>yz"));
}

void TstCustomEdit::multiLineCutsLongSetText()
{
    MulitLineEdit edit;
    edit.SetTextLength(10, 0);
    // The limit also applies to text set by code: of 14 letters the first ten stay.
    edit.setPlainText("abcdefghijklmn");
    QCOMPARE(edit.GetText(), QString("abcdefghij"));
}

void TstCustomEdit::multiLineWithoutLimitTakesNothing()
{
    MulitLineEdit edit;
    // Until SetTextLength is called the limit admits no characters, so a caller has to set it
    // before any text.
    QTest::keyClicks(&edit, "ab");
    QCOMPARE(edit.GetText(), QString());
}

void TstCustomEdit::searchLinePrompt()
{
    SearchLineEdit edit;
    QSignalSpy keywords(&edit, &SearchLineEdit::input_changed);
    QCOMPARE(edit.text(), QString());
    QVERIFY(edit.styleSheet().contains("italic"));

    SendFocus(&edit, QEvent::FocusIn);
    QTest::keyClicks(&edit, "ca");
    // One signal per key, carrying the whole text so far: first c, then ca.
    QCOMPARE(keywords.count(), 2);
    QCOMPARE(keywords.at(1).at(0).toString(), QString("ca"));
    QVERIFY(!edit.styleSheet().contains("italic"));
    SendFocus(&edit, QEvent::FocusOut);
    QCOMPARE(edit.text(), QString("ca"));

    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Delete);
    QCOMPARE(keywords.last().at(0).toString(), QString());
    keywords.clear();
    // Leaving an empty field writes the prompt into it as real text. The signal still carries an
    // empty keyword, so listeners should take the keyword from the signal: text() would return the
    // prompt.
    SendFocus(&edit, QEvent::FocusOut);
    QCOMPARE(edit.text(), QString("Enter Keywords"));
    QVERIFY(edit.styleSheet().contains("italic"));
    QCOMPARE(keywords.count(), 1);
    QCOMPARE(keywords.at(0).at(0).toString(), QString());

    // Focusing it empties the field.
    SendFocus(&edit, QEvent::FocusIn);
    QCOMPARE(edit.text(), QString());
    QTest::keyClicks(&edit, "z");
    QCOMPARE(keywords.last().at(0).toString(), QString("z"));

    // Reset drops the typed z, brings back the prompt and reports an empty keyword, so a
    // listener's filter is cleared too.
    edit.Reset();
    QCOMPARE(edit.text(), QString("Enter Keywords"));
    QCOMPARE(keywords.last().at(0).toString(), QString());
}

// The clear button shows with text, hides without, and clearing reaches the keyword signal.
void TstCustomEdit::searchLineClearButton()
{
    SearchLineEdit edit;
    QVERIFY(!edit.isClearButtonEnabled());
    edit.setClearButtonEnabled(true);
    QVERIFY(edit.isClearButtonEnabled());
    // The action is looked up by its object name, so renaming it in the widget breaks this lookup.
    QAction* clear = edit.findChild<QAction*>("clear_action");
    QVERIFY(clear);
    QVERIFY(!clear->isVisible());

    // Focus comes first, as in real use, so that the keys meet an empty field rather than the
    // prompt.
    SendFocus(&edit, QEvent::FocusIn);
    QTest::keyClicks(&edit, "ca");
    QVERIFY(clear->isVisible());
    QSignalSpy keywords(&edit, &SearchLineEdit::input_changed);
    clear->trigger();
    QCOMPARE(edit.text(), QString());
    QVERIFY(!clear->isVisible());
    QCOMPARE(keywords.last().at(0).toString(), QString());

    edit.setClearButtonEnabled(false);
    QVERIFY(!edit.isClearButtonEnabled());
    // Switching the button off removes the action itself instead of hiding it, so a pointer to it
    // must not be kept past this point.
    QVERIFY(!edit.findChild<QAction*>("clear_action"));
}

void TstCustomEdit::dateTimeRange()
{
    CustomDateTimeEdit edit;
    QCOMPARE(edit.minimumDateTime(), QDateTime(QDate(2001, 1, 1), QTime(0, 0, 0)));
    QCOMPARE(edit.maximumDateTime(), QDateTime(QDate(2036, 12, 31), QTime(23, 59, 59)));
    // One second before the minimum is pulled up to the minimum, and below, one second after the
    // maximum is pulled down to it; neither call is ignored.
    edit.setDateTime(QDateTime(QDate(2000, 12, 31), QTime(23, 59, 59)));
    QCOMPARE(edit.dateTime(), QDateTime(QDate(2001, 1, 1), QTime(0, 0, 0)));
    edit.setDateTime(QDateTime(QDate(2037, 1, 1), QTime(0, 0, 0)));
    QCOMPARE(edit.dateTime(), QDateTime(QDate(2036, 12, 31), QTime(23, 59, 59)));
}

void TstCustomEdit::dateTimePopupToggles()
{
    QWidget window;
    CustomDateTimeEdit* edit = new CustomDateTimeEdit(&window);
    edit->setDisplayFormat("yyyy-MM-dd HH:mm:ss");
    edit->setGeometry(20, 300, 200, 26);
    edit->setDateTime(QDateTime(QDate(2024, 3, 13), QTime(9, 30)));
    window.resize(300, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    CustomCalendar* calendar = edit->findChild<CustomCalendar*>();
    QVERIFY(calendar);
    // The calendar is a child of the edit, which is how findChild reaches it, yet it is a window
    // of its own and can extend past the edit.
    QVERIFY(calendar->isWindow());
    QCOMPARE(calendar->size(), QSize(285, 240));

    edit->SetCalendarMode(2);
    // For a 200 by 26 edit this is the point 194, 6: the upper right, where a spin box usually has
    // its step-up button. The unchanged date-time after each press shows that the press opens or
    // closes the calendar and does not step a value.
    const QPoint arrow(edit->width() - 6, edit->height() / 4);
    QTest::mousePress(edit, Qt::LeftButton, {}, arrow);
    QTest::mouseRelease(edit, Qt::LeftButton, {}, arrow);
    QVERIFY(calendar->isVisible());
    QCOMPARE(edit->dateTime(), QDateTime(QDate(2024, 3, 13), QTime(9, 30)));
    QCOMPARE(calendar->GetSelectedDate(), QDate(2024, 3, 13));
    // isVisibleTo asks whether the panel would show along with the calendar, so it tests the
    // panel's own state.
    QVERIFY(calendar->findChild<QFrame*>("PanelBackground8")->isVisibleTo(calendar));

    QTest::mousePress(edit, Qt::LeftButton, {}, arrow);
    QVERIFY(!calendar->isVisible());
    QCOMPARE(edit->dateTime(), QDateTime(QDate(2024, 3, 13), QTime(9, 30)));
}

void TstCustomEdit::dateTimePopupPlacement()
{
    QWidget window;
    CustomDateTimeEdit* edit = new CustomDateTimeEdit(&window);
    edit->setGeometry(20, 300, 200, 26);
    window.resize(300, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    CustomCalendar* calendar = edit->findChild<CustomCalendar*>();
    // Taken after the window is exposed, since the window system may move it while showing it.
    const QPoint editTop = edit->mapToGlobal(QPoint(0, 0));

    QTest::mousePress(edit, Qt::LeftButton, {}, QPoint(edit->width() - 6, 5));
    QVERIFY(calendar->isVisible());
    // By default the calendar's bottom meets the edit's top, so its own height of 240 is
    // subtracted. With the edit 300 px down, it starts 60 px below the top of the window.
    QCOMPARE(calendar->geometry().topLeft(), QPoint(editTop.x(), editTop.y() - 240));
    QTest::mousePress(edit, Qt::LeftButton, {}, QPoint(edit->width() - 6, 5));
    QVERIFY(!calendar->isVisible());

    edit->SetPopupAbove(false);
    QTest::mousePress(edit, Qt::LeftButton, {}, QPoint(edit->width() - 6, 5));
    QVERIFY(calendar->isVisible());
    // Below, the calendar starts where the edit ends, so the edit's height is added instead.
    QCOMPARE(calendar->geometry().topLeft(), QPoint(editTop.x(), editTop.y() + edit->height()));
    calendar->hide();
}

void TstCustomEdit::dateTimeTakesCalendarChoice()
{
    CustomDateTimeEdit edit;
    edit.setDateTime(QDateTime(QDate(2024, 3, 13), QTime(9, 30)));
    CustomCalendar* calendar = edit.findChild<CustomCalendar*>();
    // This signal carries only a date, so the time 9:30 must survive. The second signal carries
    // both parts and replaces both.
    emit calendar->calendar_clicked(QDate(2025, 1, 2));
    QCOMPARE(edit.dateTime(), QDateTime(QDate(2025, 1, 2), QTime(9, 30)));
    emit calendar->selected_datetime(QDateTime(QDate(2026, 5, 6), QTime(7, 8, 9)));
    QCOMPARE(edit.dateTime(), QDateTime(QDate(2026, 5, 6), QTime(7, 8, 9)));
}

void TstCustomEdit::deviceAddresses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("IPv4") << "10.3.0.9" << true;
    QTest::newRow("IPv4 bounds") << "0.0.0.0" << true;
    QTest::newRow("IPv4 255") << "255.255.255.255" << true;
    QTest::newRow("part above 255") << "999.1.1.1" << false;
    QTest::newRow("part 256") << "10.0.0.256" << false;
    QTest::newRow("leading zero") << "10.01.0.1" << false;
    QTest::newRow("three parts") << "10.0.1" << false;
    QTest::newRow("five parts") << "10.0.0.1.5" << false;
    QTest::newRow("domain") << "nvr-a.example.com" << true;
    QTest::newRow("host name") << "nvr7" << true;
    QTest::newRow("digit-led labels") << "3com.example.co" << true;
    QTest::newRow("empty label") << "cam..example.com" << false;
    QTest::newRow("trailing dot") << "example.com." << false;
    QTest::newRow("hyphen first") << "-cam.example.com" << false;
    QTest::newRow("hyphen last") << "cam-.example.com" << false;
    QTest::newRow("underscore") << "cam_1.example.com" << false;
    QTest::newRow("space") << "cam 1" << false;
    QTest::newRow("scheme") << "http://cam" << false;
    QTest::newRow("with port") << "cam:80" << false;
    // A domain label may have at most 63 characters, so these two rows sit on either side of the
    // limit.
    QTest::newRow("label of 63") << QString(63, 'a') + ".com" << true;
    QTest::newRow("label of 64") << QString(64, 'a') + ".com" << false;
    QTest::newRow("empty") << "" << false;
}

// What the device dialogs take as an address: an IPv4 address or a domain name.
void TstCustomEdit::deviceAddresses()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    // The static check and the edit's own check must agree on every row, empty text included.
    QCOMPARE(DevAddrEdit::IsAddressOrDomain(text), accepted);
    DevAddrEdit edit;
    edit.setText(text);
    QCOMPARE(edit.HasAddressOrDomain(), accepted);
}

HALVERN_TEST_MAIN(TstCustomEdit)
#include "tst_custom_edit.moc"
} // namespace tst_custom_edit
