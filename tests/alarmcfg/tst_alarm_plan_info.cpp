// The plan wizard's basic info step over the demo site's templates and plans, and the
// sound-text edit's key and mouse rules on a real X server (the middle-button paste of
// the selection needs one).
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QtTest>
#include <memory>

#include "alarm_config_link_info.h"
#include "custom_check.h"
#include "custom_edit.h"
#include "notices.h"
#include "sound_text_edit.h"
#include "test_main.h"
#include "txt_err_code.h"
#include "ui_alarm_config_link_info.h"

namespace tst_alarm_plan_info {

namespace {

// Expected descriptions of the demo site's templates with ids 1, 2 and 3, in that order. The tests
// compare the whole text, so the demo data and these strings must change together.
const char* const kWeekdaysDesc = "Monday to Friday, 08:00 to 18:00";
const char* const kAlwaysDesc = "Every day, all day";
const char* const kNightDesc = "Every day, 20:00 to 06:00";

// Gives every plan id 1, and leaves fields not set here at the defaults of CAlarmPlanInfo. The
// sound text comes before the name in the argument list, although both are strings.
CAlarmPlanInfo Plan(
    long long templateId, const std::string& soundText = std::string(), const std::string& name = "Lobby")
{
    CAlarmPlanInfo plan;
    plan.lId = 1;
    plan.lTemplateId = templateId;
    plan.strName = name;
    plan.strSoundText = soundText;
    return plan;
}

// Keeps the box's order, so a comparison with the result checks the sequence of templates as well
// as their names.
QStringList Items(const QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

// QMenu::actions() also returns hidden actions, so a token counts as gone from the menu only when
// its action has really been taken out.
QStringList MenuTexts(const QMenu* menu)
{
    QStringList out;
    for (const QAction* action : menu->actions())
        out << action->text();
    return out;
}

// Needs the exact shown text, for example "${Device}" and not "${1}". Null means that no action
// matches.
QAction* MenuAction(const QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// The point of a cursor position, or of a fraction of the way to the next one.
QPoint PointAt(QLineEdit* edit, int pos, double towardsNext = 0)
{
    // The position is found by moving the real cursor and reading its rectangle, so the old
    // position is put back at the end. Moving the cursor drops a selection, so take points before
    // selecting anything.
    const int old = edit->cursorPosition();
    edit->setCursorPosition(pos);
    const QPoint here = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    edit->setCursorPosition(pos + 1);
    const QPoint next = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    edit->setCursorPosition(old);
    // With the cursor at x = 40 here and x = 48 at the next position, a fraction of 0.25 gives x =
    // 42. At the end of the text there is no next position, and callers use the fraction 0 there.
    return QPoint(here.x() + qRound((next.x() - here.x()) * towardsNext), here.y());
}

} // namespace

// Drives the info page directly, without the wizard around it: SetPlanInfo() fills the widgets, a
// test changes or reads them, and GetPlanInfo() takes the result into a plan. SimControl records
// the calls made underneath and forces failures. The edit rules run on a bare SoundTextEdit in a
// shown window, because they depend on focus and real mouse positions.
class TstAlarmPlanInfo : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs init() and cleanup() around every row of a data-driven test too, so each row
    // starts with its own logged-in site.
    void init();
    void cleanup();

    void templatesAndDescription();
    void fieldsRoundTrip();
    void soundTextTokens_data();
    void soundTextTokens();
    void menuInsertsAtCursorUpToTheLimit();
    void nameChecks_data();
    void nameChecks();
    void templateFailures();
    void templateIdsAbove2To31();
    void editRules_data();
    void editRules();
    void editSetUp();

private:
    // Owned by this class: created in init(), deleted in cleanup(). Pages are locals of the test
    // functions and are therefore destroyed before the site.
    TestSite* m_site = nullptr;
};

void TstAlarmPlanInfo::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    // A failed check here makes QtTest skip the test function, so no page is filled without a
    // login.
    QCOMPARE(m_site->Login(), 0);
}

void TstAlarmPlanInfo::cleanup()
{
    // A failed check returns from a test at once, possibly with a forced result still unused.
    // Clearing it here keeps it from reaching the next test.
    SimControl::ClearForced();
    delete m_site;
}

void TstAlarmPlanInfo::templatesAndDescription()
{
    AlarmConfigLinkInfo page;
    QComboBox* box = page.Form()->cbxTemplate;
    QTextEdit* desc = page.Form()->oTempDesc;
    // Template id 2 is the second entry, hence index 1 below: the page has to translate between
    // ids and box positions.
    CAlarmPlanInfo plan = Plan(2);
    page.SetPlanInfo(plan);
    QCOMPARE(Items(box), (QStringList{"Weekdays", "Always", "Night"}));
    QCOMPARE(page.GetTemplateIndex(), 1);
    QCOMPARE(desc->toPlainText(), QString(kAlwaysDesc));

    // A choice reads its description and writes nothing until the plan is taken.
    SimControl::ClearCalls();
    // setCurrentIndex() does not emit activated(), which Qt reserves for a choice by the user, so
    // the signal is emitted by hand after it.
    box->setCurrentIndex(2);
    emit box->activated(2);
    QCOMPARE(desc->toPlainText(), QString(kNightDesc));
    // Exactly one call in total means that the choice neither saved anything nor read the template
    // list again.
    QCOMPARE(SimControl::Calls().size(), size_t(1));
    QCOMPARE(SimControl::Calls().front().name, std::string("TempGetInfo"));
    page.GetPlanInfo(plan);
    QCOMPARE(plan.lTemplateId, 3LL);

    // Shown again: one description read per choice, however often the page was filled.
    page.SetPlanInfo(plan);
    // Cleared after the refill, so that just the choice is counted. A signal connected anew by
    // each SetPlanInfo() would give 2 reads here.
    SimControl::ClearCalls();
    emit box->activated(2);
    QCOMPARE(SimControl::CallsOf("TempGetInfo").size(), size_t(1));

    // A plan whose template is gone (-1) or unknown shows the first template.
    for (long long gone : {-1LL, 99LL}) {
        CAlarmPlanInfo orphan = Plan(gone);
        page.SetPlanInfo(orphan);
        QCOMPARE(page.GetTemplateIndex(), 0);
        QCOMPARE(desc->toPlainText(), QString(kWeekdaysDesc));
    }
    page.ClearTemplate();
    QCOMPARE(page.GetTemplateIndex(), -1);
    // The plan still holds template 3 from the earlier choice, so 0 shows that an empty selection
    // is written over the old id and not skipped.
    page.GetPlanInfo(plan);
    QCOMPARE(plan.lTemplateId, 0LL);
}

void TstAlarmPlanInfo::fieldsRoundTrip()
{
    AlarmConfigLinkInfo page;
    // Sound and enable take opposite values in both passes (0 and 1, then 1 and 0), so a mix-up of
    // the two fields cannot go unnoticed.
    for (int flags = 0; flags < 2; ++flags) {
        // "Hall" is the sound text and the string with escaped bytes is the name. The escapes keep
        // the non-ASCII bytes independent of the source file's encoding, and the same bytes must
        // come back.
        CAlarmPlanInfo plan = Plan(3, "Hall", "\xe5\xa4\xa7\xe5\x8e\x85 Hall");
        plan.nSound = flags;
        plan.nEnable = 1 - flags;
        plan.strRemarks = "line 1\nline 2";
        page.SetPlanInfo(plan);
        QCOMPARE(page.Form()->btnEnableSound->isChecked(), flags == 1);
        QCOMPARE(page.Form()->btnDisableSound->isChecked(), flags == 0);
        QCOMPARE(page.Form()->checkEnable->IsChecked(), flags == 0);

        // A fresh record, so the values compared below can come only from the page.
        CAlarmPlanInfo back;
        page.GetPlanInfo(back);
        QCOMPARE(back.nSound, plan.nSound);
        QCOMPARE(back.nEnable, plan.nEnable);
        QCOMPARE(back.strName, plan.strName);
        QCOMPARE(back.strRemarks, plan.strRemarks);
        QCOMPARE(back.strSoundText, plan.strSoundText);
        QCOMPARE(back.lTemplateId, 3LL);
    }
}

void TstAlarmPlanInfo::soundTextTokens_data()
{
    // "stored" is the plan's text with numbered tokens, "shown" the edit's text with named ones,
    // and "menu" the tokens still on offer afterwards.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("menu");

    // The place in this list is the token's number: ${0} is Organization and ${4} is Alarm Type.
    // The first row uses 1 and 3, which leaves 0, 2 and 4 in the menu, still in this order.
    const QStringList all = {"${Organization}", "${Device}", "${Alarm Source}", "${Alarm Time}", "${Alarm Type}"};
    QTest::newRow("two tokens") << "Alarm ${1} at ${3}"
                                << "Alarm ${Device} at ${Alarm Time}"
                                << QStringList{"${Organization}", "${Alarm Source}", "${Alarm Type}"};
    // A repeated token is replaced at both places, and using every token leaves the menu empty.
    QTest::newRow("every token, one twice") << "${0}${1}${2}${3}${4}${0}"
                                            << "${Organization}${Device}${Alarm Source}${Alarm Time}${Alarm Type}"
                                               "${Organization}"
                                            << QStringList();
    // An unknown number, a name outside the list, and a token lacking its braces or its dollar
    // sign stay plain text. They take nothing out of the menu.
    QTest::newRow("tokens outside the table") << "${7} ${Camera} ${-1} $1 {2}"
                                              << "${7} ${Camera} ${-1} $1 {2}" << all;
    QTest::newRow("no text") << ""
                             << "" << all;
}

void TstAlarmPlanInfo::soundTextTokens()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(QStringList, menu);

    AlarmConfigLinkInfo page;
    CAlarmPlanInfo plan = Plan(1, stored.toStdString());
    page.SetPlanInfo(plan);
    QCOMPARE(page.Form()->oSoundTextEdit->text(), shown);
    QCOMPARE(MenuTexts(page.ExpressionMenu()), menu);
    // The way back must turn names into numbers again and restore the stored text byte for byte,
    // including tokens that were never translated.
    CAlarmPlanInfo back;
    page.GetPlanInfo(back);
    QCOMPARE(QByteArray::fromStdString(back.strSoundText), stored.toUtf8());
}

void TstAlarmPlanInfo::menuInsertsAtCursorUpToTheLimit()
{
    AlarmConfigLinkInfo page;
    SoundTextEdit* edit = page.Form()->oSoundTextEdit;
    edit->setText(QStringLiteral("ab"));
    edit->setCursorPosition(1);
    // Emitting the menu's signal with the action stands in for the user's pick without opening a
    // popup. The cursor is at 1, so the token goes between "a" and "b".
    page.ExpressionMenu()->triggered(MenuAction(page.ExpressionMenu(), QStringLiteral("${Device}")));
    QCOMPARE(edit->text(), QStringLiteral("a${Device}b"));
    QVERIFY(!MenuTexts(page.ExpressionMenu()).contains(QStringLiteral("${Device}")));
    CAlarmPlanInfo plan;
    page.GetPlanInfo(plan);
    // The plan gets the numbered form: Device is token 1.
    QCOMPARE(plan.strSoundText, std::string("a${1}b"));

    // Near the limit the edit keeps the first 128 characters.
    const QString full(125, QLatin1Char('x'));
    // setText() leaves the cursor at the end. The token has 13 characters and 125 are taken, so
    // its first 3, "${A", fit and the other 10 are cut off, even though that leaves an incomplete
    // token.
    edit->setText(full);
    page.ExpressionMenu()->triggered(MenuAction(page.ExpressionMenu(), QStringLiteral("${Alarm Type}")));
    QCOMPARE(edit->text(), full + QStringLiteral("${A"));
    edit->setText(QString(128, QLatin1Char('y')));
    QTest::keyClicks(edit, QStringLiteral("z"));
    QCOMPARE(edit->text(), QString(128, QLatin1Char('y')));

    // A null action must be tolerated and leave the text as it is.
    page.OnTriggered(nullptr);
    QCOMPARE(edit->text(), QString(128, QLatin1Char('y')));
}

void TstAlarmPlanInfo::nameChecks_data()
{
    // "planId" is the plan whose own name does not count as a clash. "inputOk" is the result of
    // CheckInput() and "taken" that of IsNameExist(), which is not asked when the input check
    // fails.
    QTest::addColumn<QString>("name");
    QTest::addColumn<qlonglong>("planId");
    QTest::addColumn<bool>("inputOk");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QStringList>("notices");

    const QString taken = QStringLiteral("The name already exists.");
    QTest::newRow("empty") << "" << -1LL << false << false << QStringList{"Please enter alarm plan name."};
    QTest::newRow("free") << "Lobby" << -1LL << true << false << QStringList();
    // The name belongs to plan 2, so it is a clash for plan 1 but not for plan 2 itself in the
    // next row.
    QTest::newRow("another plan's") << "Night perimeter" << 1LL << true << true << QStringList{taken};
    QTest::newRow("the plan's own") << "Night perimeter" << 2LL << true << false << QStringList();
    // Cut to 32 bits, this id would be 2 and pass for the name's owner. The clash is found only if
    // the id is compared at full width.
    QTest::newRow("id above 2^32") << "Night perimeter" << (1LL << 32) + 2 << true << true << QStringList{taken};
}

void TstAlarmPlanInfo::nameChecks()
{
    QFETCH(QString, name);
    QFETCH(qlonglong, planId);
    QFETCH(bool, inputOk);
    QFETCH(bool, taken);
    QFETCH(QStringList, notices);

    Notices seen;
    AlarmConfigLinkInfo page;
    page.Form()->oNameEdit->setText(name);
    QCOMPARE(page.CheckInput(), inputOk);
    if (inputOk)
        QCOMPARE(page.IsNameExist(planId), taken);
    seen.Settle(notices.size());
    QCOMPARE(seen.texts, notices);
    for (int type : seen.types)
        QCOMPARE(type, 0);
}

void TstAlarmPlanInfo::templateFailures()
{
    Notices seen;
    AlarmConfigLinkInfo page;
    // The failure is forced for a single call: this first fill gets no templates, while the second
    // fill below succeeds.
    SimControl::ForceResult("TemplateGetAll", 2026, 1);
    CAlarmPlanInfo plan = Plan(1);
    page.SetPlanInfo(plan);
    seen.Settle(1);
    // The expected notice is looked up from the same error code, so a changed wording does not
    // break the test.
    QCOMPARE(seen.texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(2026)});
    QCOMPARE(page.Form()->cbxTemplate->count(), 0);
    QCOMPARE(page.GetTemplateIndex(), -1);

    // A failing description read keeps the description shown.
    page.SetPlanInfo(plan);
    QCOMPARE(page.Form()->oTempDesc->toPlainText(), QString(kWeekdaysDesc));
    // Forced after the fill, because showing the plan can read a description too and could use up
    // the single failure.
    SimControl::ForceResult("TempGetInfo", 8, 1);
    page.Form()->cbxTemplate->setCurrentIndex(2);
    emit page.Form()->cbxTemplate->activated(2);
    // The box has moved on to the third template, yet the text is still that of the first.
    QCOMPARE(page.Form()->oTempDesc->toPlainText(), QString(kWeekdaysDesc));
    seen.Settle(1);
    QCOMPARE(seen.texts.size(), 1);
}

void TstAlarmPlanInfo::templateIdsAbove2To31()
{
    // Cut to 32 bits, this id becomes 1 and collides with "Near". The next one, 2147483653, would
    // turn negative as a signed 32-bit number.
    const long long far = (1LL << 32) + 1;
    const long long high = (1LL << 31) + 5;
    std::list<CPlanTemplateInfo> templates(3);
    const long long ids[] = {1, high, far};
    const char* const names[] = {"Near", "High", "Far"};
    auto t = templates.begin();
    for (int i = 0; i < 3; ++i, ++t) {
        t->lId = ids[i];
        t->strName = names[i];
        t->strDesc = std::string(names[i]) + " hours";
    }
    // The list has to be replaced before the page is filled, since the filling is what reads it.
    QVERIFY(SimControl::SetTemplates(templates));

    AlarmConfigLinkInfo page;
    for (int i = 0; i < 3; ++i) {
        CAlarmPlanInfo plan = Plan(ids[i]);
        page.SetPlanInfo(plan);
        // "Near" comes first in the list, so a lookup by a shortened id would find index 0 for
        // "Far" where 2 is expected.
        QCOMPARE(page.GetTemplateIndex(), i);
        QCOMPARE(page.Form()->oTempDesc->toPlainText(), QString::fromLatin1(names[i]) + QStringLiteral(" hours"));
        CAlarmPlanInfo back;
        page.GetPlanInfo(back);
        QCOMPARE(back.lTemplateId, ids[i]);
    }
}

void TstAlarmPlanInfo::editRules_data()
{
    // "cursor" is where the cursor starts and "key", "mods" and "keyText" describe the key event.
    // "at" is the text position of a mouse action or drop, or the fixed end of the selection for
    // "select".
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("op");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("mods");
    QTest::addColumn<QString>("keyText");
    QTest::addColumn<int>("at");
    QTest::addColumn<QString>("expText");
    QTest::addColumn<int>("expCursor");
    QTest::addColumn<QString>("expSelected");

    // The text has 11 characters. Cursor position 1 is before the token, 10 is right after it and
    // 11 is the end.
    const QString t = QStringLiteral("a${Device}b"); // "$" at 1, "}" at 9
    // The same ten characters that the edit's tool tip excludes. Keep the two in step.
    const struct {
        const char* name;
        int key;
        const char* text;
    } refused[] = {{"$", Qt::Key_Dollar, "$"}, {"&", Qt::Key_Ampersand, "&"}, {"*", Qt::Key_Asterisk, "*"},
        {"/", Qt::Key_Slash, "/"}, {"<", Qt::Key_Less, "<"}, {">", Qt::Key_Greater, ">"},
        {"\\", Qt::Key_Backslash, "\\"}, {"{", Qt::Key_BraceLeft, "{"}, {"|", Qt::Key_Bar, "|"},
        {"}", Qt::Key_BraceRight, "}"}};
    for (const auto& r : refused)
        QTest::addRow("refused %s", r.name) << t << 11 << "key" << r.key << 0 << r.text << 0 << t << 11 << "";
    QTest::newRow("refused with Shift") << t << 0 << "key" << int(Qt::Key_Dollar) << int(Qt::ShiftModifier) << "$" << 0
                                        << t << 0 << "";
    QTest::newRow("typed letter") << t << 11 << "key" << int(Qt::Key_C) << 0 << "c" << 0 << t + "c" << 12 << "";
    // A plain QLineEdit would delete the "a" here; this edit ignores the key.
    QTest::newRow("Delete") << t << 0 << "key" << int(Qt::Key_Delete) << 0 << "" << 0 << t << 0 << "";
    // The clipboard holds "PASTED" in every row, so a paste that got through would change the
    // text.
    QTest::newRow("Ctrl+V") << t << 0 << "key" << int(Qt::Key_V) << int(Qt::ControlModifier) << "" << 0 << t << 0 << "";
    QTest::newRow("Shift+Insert") << t << 0 << "key" << int(Qt::Key_Insert) << int(Qt::ShiftModifier) << "" << 0 << t
                                  << 0 << "";
    // The press places the cursor; the release must paste nothing there.
    QTest::newRow("middle-button paste") << t << 0 << "middle" << 0 << 0 << "" << 11 << t << 11 << "";
    QTest::newRow("drop") << t << 0 << "drop" << 0 << 0 << "" << 11 << t << 0 << "";

    const int bs = Qt::Key_Backspace;
    // The brace before the cursor takes its whole token along: characters 1 to 9 go, leaving "ab"
    // with the cursor at 1.
    QTest::newRow("Backspace after a token") << t << 10 << "key" << bs << 0 << "" << 0 << "ab" << 1 << "";
    QTest::newRow("Backspace after a letter") << t << 11 << "key" << bs << 0 << "" << 0 << "a${Device}" << 10 << "";
    // With no "$" before the brace, everything from the start of the text up to the brace is
    // removed, here "ab}".
    QTest::newRow("Backspace, brace without $") << "ab}c" << 3 << "key" << bs << 0 << "" << 0 << "c" << 0 << "";
    // The "$" is searched for backwards from the brace, so the one at 2 does not count and just
    // the brace goes.
    QTest::newRow("Backspace, brace first, $ later") << "}x$" << 1 << "key" << bs << 0 << "" << 0 << "x$" << 0 << "";
    // The selection covers the "b" with the cursor at its left end, right after the token. The
    // token is removed and the selected "b" stays: the token rule comes before the selection.
    QTest::newRow("Backspace over a selection") << t << 10 << "select" << bs << 0 << "" << 11 << "ab" << 1 << "";

    const int left = Qt::Key_Left;
    const int right = Qt::Key_Right;
    QTest::newRow("Left after a token") << t << 10 << "key" << left << 0 << "" << 0 << t << 1 << "";
    // Shift makes the same jump over the token and selects nothing.
    QTest::newRow("Shift+Left after a token")
        << t << 10 << "key" << left << int(Qt::ShiftModifier) << "" << 0 << t << 1 << "";
    QTest::newRow("Right before a token") << t << 1 << "key" << right << 0 << "" << 0 << t << 10 << "";
    QTest::newRow("Left outside") << t << 11 << "key" << left << 0 << "" << 0 << t << 10 << "";
    QTest::newRow("Right outside") << t << 0 << "key" << right << 0 << "" << 0 << t << 1 << "";
    QTest::newRow("Right at the end") << t << 11 << "key" << right << 0 << "" << 0 << t << 11 << "";

    // Position 9 is both the end of the first token and the start of the second.
    const QString two = QStringLiteral("${Device}${Alarm Time}"); // second "$" at 9
    QTest::newRow("click inside a token") << t << 0 << "click" << 0 << 0 << "" << 4 << t << 10 << "${Device}";
    // Positions 2 to 9 of this text count as inside the token, so a click just before the brace
    // still selects it. Position 1, before the "$", does not.
    QTest::newRow("click before its brace") << t << 0 << "click" << 0 << 0 << "" << 9 << t << 10 << "${Device}";
    QTest::newRow("click before its $") << t << 0 << "click" << 0 << 0 << "" << 1 << t << 1 << "";
    QTest::newRow("click between tokens") << two << 0 << "click" << 0 << 0 << "" << 9 << two << 9 << "";
    QTest::newRow("click on text") << QStringLiteral("hello") << 0 << "click" << 0 << 0 << "" << 2 << "hello" << 2
                                   << "";
    // A double click on either end of a token selects the whole text, not just the token. On an
    // ordinary word it selects that word without the space after it.
    QTest::newRow("double click on $") << t << 0 << "dclick" << 0 << 0 << "" << 1 << t << 11 << t;
    QTest::newRow("double click on }") << t << 0 << "dclick" << 0 << 0 << "" << 9 << t << 11 << t;
    QTest::newRow("double click on a word")
        << QStringLiteral("hello ${Device}") << 0 << "dclick" << 0 << 0 << "" << 2 << "hello ${Device}" << 5 << "hello";
    // Moving with the button held neither selects text nor moves the cursor from where the press
    // put it.
    QTest::newRow("drag") << QStringLiteral("hello world") << 0 << "drag" << 0 << 0 << "" << 11 << "hello world" << 0
                          << "";
}

void TstAlarmPlanInfo::editRules()
{
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(QString, op);
    QFETCH(int, key);
    QFETCH(int, mods);
    QFETCH(QString, keyText);
    QFETCH(int, at);
    QFETCH(QString, expText);
    QFETCH(int, expCursor);
    QFETCH(QString, expSelected);

    QWidget host;
    // The host owns the edit and deletes it. It also provides the exposed window that focus and
    // mouse events need.
    auto* edit = new SoundTextEdit(&host);
    edit->resize(400, 28);
    host.resize(420, 40);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    edit->setFocus();
    // The text goes in first, because setText() moves the cursor to the end and would undo the
    // row's start position.
    edit->setText(text);
    edit->setCursorPosition(cursor);
    QApplication::clipboard()->setText(QStringLiteral("PASTED"), QClipboard::Clipboard);
    // Middle-button paste reads the selection, not the clipboard, so both are filled where the
    // platform has both.
    if (QApplication::clipboard()->supportsSelection())
        QApplication::clipboard()->setText(QStringLiteral("PASTED"), QClipboard::Selection);

    if (op == QLatin1String("key")) {
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key(key), keyText, Qt::KeyboardModifiers(mods));
    } else if (op == QLatin1String("select")) {
        // The selection ends at the cursor.
        edit->setSelection(at, cursor - at);
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key(key), keyText, Qt::KeyboardModifiers(mods));
    } else if (op == QLatin1String("middle")) {
        // Without a selection there would be nothing to paste, and the row would pass without
        // testing anything.
        QVERIFY(QApplication::clipboard()->supportsSelection());
        QTest::mouseClick(edit, Qt::MiddleButton, Qt::NoModifier, PointAt(edit, at));
    } else if (op == QLatin1String("drop")) {
        QMimeData mime;
        mime.setText(QStringLiteral("PASTED"));
        QDragEnterEvent enter(PointAt(edit, at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &enter);
        QVERIFY(!enter.isAccepted());
        QDropEvent drop(PointAt(edit, at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        // Sent although the drag was refused, to show that a drop arriving anyway inserts nothing
        // either. The events hold just a pointer to the mime data, which therefore has to outlive
        // them.
        QApplication::sendEvent(edit, &drop);
    } else if (op == QLatin1String("click")) {
        QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, PointAt(edit, at));
    } else if (op == QLatin1String("dclick")) {
        // A quarter into the character: the press lands before it.
        QTest::mouseDClick(edit, Qt::LeftButton, Qt::NoModifier, PointAt(edit, at, 0.25));
    } else if (op == QLatin1String("drag")) {
        QTest::mousePress(edit, Qt::LeftButton, Qt::NoModifier, PointAt(edit, cursor));
        // QTest::mouseMove moves the pointer without the button held.
        for (int pos : {at / 2, at}) {
            // A move event names no changed button and reports the left one as held, which is what
            // makes it a drag. For the row's end position 11, the moves go to 5 and then 11.
            QMouseEvent move(QEvent::MouseMove, PointAt(edit, pos), edit->mapToGlobal(PointAt(edit, pos)), Qt::NoButton,
                Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(edit, &move);
        }
        QTest::mouseRelease(edit, Qt::LeftButton, Qt::NoModifier, PointAt(edit, at));
    }

    QCOMPARE(edit->text(), expText);
    QCOMPARE(edit->cursorPosition(), expCursor);
    QCOMPARE(edit->selectedText(), expSelected);
}

// Checks what the page sets up on construction; no plan is filled in.
void TstAlarmPlanInfo::editSetUp()
{
    AlarmConfigLinkInfo page;
    SoundTextEdit* edit = page.Form()->oSoundTextEdit;
    QCOMPARE(edit->toolTip(), QStringLiteral("0 to 128 characters, excluding / \\ * < > | & $ { }"));
    QCOMPARE(edit->placeholderText(), QStringLiteral("Please enter text or select expression"));
    // Turns off the standard context menu, which would otherwise offer Paste and Delete past the
    // key rules.
    QCOMPARE(edit->contextMenuPolicy(), Qt::NoContextMenu);
    QCOMPARE(edit->maxLength(), 128);
    QCOMPARE(page.Form()->oNameEdit->maxLength(), 64);
    QCOMPARE(page.Form()->btnExpression->menu(), page.ExpressionMenu());
    // The object name differs from the form's member name, so style rules and findChild() calls
    // must use "btnStep".
    QCOMPARE(page.Form()->btnExpression->objectName(), QStringLiteral("btnStep"));
}

HALVERN_TEST_MAIN(TstAlarmPlanInfo)
#include "tst_alarm_plan_info.moc"
} // namespace tst_alarm_plan_info
