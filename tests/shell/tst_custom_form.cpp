// The home page: loading the stored arrangement through the module gate, laying the
// buttons out, drops between and inside the two areas, and saving per user.
#include <QButtonGroup>
#include <QGridLayout>
#include <QSettings>
#include <QtTest>

#include "app_config_ini.h"
#include "custom_form.h"
#include "data_config_ini.h"
#include "drop_frame.h"
#include "frame.h"
#include "icon_btn.h"
#include "pop_info.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_custom_form {

namespace {

// Drives the home page through its whole cycle: LoadBtnConfig reads the user's two lists and
// filters them through the module gate, InitPage fills the two grids, drops rearrange them and
// SaveBtnConfig writes them back. The expectations are lists of module numbers, compared both with
// the form's lists and with the buttons that show in the grids. Store and Stored reach the ini
// file directly, past the form. Stored values and capabilities have to be set before
// LoadBtnConfig, and the cursor position before a drop.
const QList<int> kDefaultCommon{1, 2, 4, 7, 10, 11, 12};
// Together the two default lists hold the modules 1 to 15 once each; 0 is not a module that can be
// arranged.
const QList<int> kDefaultBase{3, 5, 6, 8, 9, 13, 14, 15};

// Plain numbers let the lists be compared with the literals in the test data.
QList<int> Ints(const QList<PAGE_BTN_E>& list)
{
    QList<int> out;
    for (PAGE_BTN_E m : list)
        out << static_cast<int>(m);
    return out;
}

// An invalid QVariant leaves its key out, which is a different case from storing an empty text.
// QSettings writes its changes at the latest when it is destroyed, so a form loaded after this
// call finds them.
void Store(const QString& group, const QVariant& common, const QVariant& base)
{
    QSettings ini(AppConfigIni::UserConfigPath(), QSettings::IniFormat);
    ini.beginGroup(group);
    if (common.isValid())
        ini.setValue("Common_btn", common);
    if (base.isValid())
        ini.setValue("Base_btn", base);
    ini.endGroup();
}

QString Stored(const QString& group, const QString& key)
{
    QSettings ini(AppConfigIni::UserConfigPath(), QSettings::IniFormat);
    // The marker tells a missing key from one that holds an empty text.
    return ini.value(group + "/" + key, QStringLiteral("<none>")).toString();
}

// The modules whose buttons show, in grid order.
QList<int> Shown(QGridLayout* grid)
{
    QList<int> out;
    for (int i = 0; i < grid->count(); ++i) {
        // The cast gives null for a widget that is no module button, and such items are passed
        // over.
        auto* btn = qobject_cast<ModuleBtnBase*>(grid->itemAt(i)->widget());
        // Hidden buttons are left out, so the result is what the user sees and not merely what the
        // grid holds.
        if (btn && !btn->isHidden())
            out << btn->GetModule();
    }
    return out;
}

// The To kinds move a module in from the other area, the Swap kinds exchange two within one area,
// and CommonSignal takes the way of a real drag.
enum DropKind { ToCommon, ToBase, SwapCommon, SwapBase, CommonSignal };

} // namespace

class TstCustomForm : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void loads_data();
    void loads();
    void gateDropsModules();
    void layout();
    void fewButtonsStandTogether_data();
    void fewButtonsStandTogether();
    void drops_data();
    void drops();
    void fullCommonRefuses();
    void savesPerUser();

private:
    // A shown page with the given lists loaded.
    CustomForm* ShownForm();
    // The index counts places in the grid and is not a module number; -1 asks for a point on no
    // button.
    QPoint OnButton(CustomForm* form, bool common, int index);

    TestSite* m_site = nullptr;
    // Held as a member so that cleanup frees the form even when a failing check leaves the test
    // early.
    CustomForm* m_form = nullptr;
    QWidget* m_main = nullptr;
};

void TstCustomForm::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    // The ini group is made of the server address and the user name; the tests below write and
    // read groups under this literal name.
    QCOMPARE(AppConfigIni::UserGroup(), QStringLiteral("127.0.0.1_admin"));
}

void TstCustomForm::cleanup()
{
    // The page goes before the site it was loaded from. The pointers are cleared because not every
    // test makes a form or a main window, and deleting null does nothing.
    delete m_form;
    m_form = nullptr;
    delete m_main;
    m_main = nullptr;
    PopInfo::ReleaseInstance();
    delete m_site;
    m_site = nullptr;
}

CustomForm* TstCustomForm::ShownForm()
{
    m_form = new CustomForm(nullptr);
    // Loading has to come first, as InitPage lays out the lists that it fills.
    m_form->LoadBtnConfig();
    m_form->InitPage();
    m_form->resize(1400, 700);
    m_form->show();
    // Lets the layouts settle, so that the button positions OnButton reads are the real ones.
    QCoreApplication::processEvents();
    return m_form;
}

QPoint TstCustomForm::OnButton(CustomForm* form, bool common, int index)
{
    QWidget* area = common ? static_cast<QWidget*>(form->CommonArea()) : form->BaseArea();
    QGridLayout* grid = common ? form->CommonGrid() : form->BaseGrid();
    if (index < 0)
        return area->mapToGlobal(QPoint(5, 5));  // inside the area, on no button
    // A widget's geometry is in the coordinates of its parent, so this is right as long as the
    // buttons are direct children of the area.
    return area->mapToGlobal(grid->itemAt(index)->widget()->geometry().center());
}

void TstCustomForm::loads_data()
{
    QTest::addColumn<QVariant>("common");
    QTest::addColumn<QVariant>("base");
    QTest::addColumn<QList<int>>("expectCommon");
    QTest::addColumn<QList<int>>("expectBase");

    QTest::newRow("nothing stored") << QVariant() << QVariant() << kDefaultCommon << kDefaultBase;
    // An empty text counts the same as a missing key.
    QTest::newRow("empty texts") << QVariant("") << QVariant("") << kDefaultCommon << kDefaultBase;
    // The stored 12 and 1 lead, then the Common defaults not yet placed follow in their own order:
    // 2, 4, 7, 10, 11.
    QTest::newRow("stored first, defaults after")
        << QVariant("12_1") << QVariant("3") << QList<int>{12, 1, 2, 4, 7, 10, 11} << kDefaultBase;
    // The second 4 is a repeat, and 20 and 16 lie above 15, which leaves 4 and 1 ahead of the
    // defaults. In the same way Basic keeps a single 9.
    QTest::newRow("repeats and numbers above 15")
        << QVariant("4_1_4_20_16") << QVariant("9_9_99") << QList<int>{4, 1, 2, 7, 10, 11, 12}
        << QList<int>{9, 3, 5, 6, 8, 13, 14, 15};
    // Only 5 and 6 survive from the first text. They belong to Basic by default, so they must be
    // missing there afterwards.
    QTest::newRow("non-numbers, 0, negatives, empty pieces")
        << QVariant("x_0_5__-3_6_") << QVariant("_0_abc") << QList<int>{5, 6, 1, 2, 4, 7, 10, 11, 12}
        << QList<int>{3, 8, 9, 13, 14, 15};
    // 3 stands in both keys and stays in Common. 1 is stored in Basic alone, so it is not added to
    // Common as a default.
    QTest::newRow("in both keys stays in Common")
        << QVariant("3") << QVariant("3_1") << QList<int>{3, 2, 4, 7, 10, 11, 12}
        << QList<int>{1, 5, 6, 8, 9, 13, 14, 15};
    // With all fifteen modules placed in Basic, no default is left to fill Common, which stays
    // empty.
    QTest::newRow("everything in Basic") << QVariant("") << QVariant("15_14_13_12_11_10_9_8_7_6_5_4_3_2_1")
                                         << QList<int>{} << QList<int>{15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
}

void TstCustomForm::loads()
{
    QFETCH(QVariant, common);
    QFETCH(QVariant, base);
    QFETCH(QList<int>, expectCommon);
    QFETCH(QList<int>, expectBase);
    Store(QStringLiteral("127.0.0.1_admin"), common, base);
    // A different arrangement for another user; it would show up in the lists if the wrong group
    // were read.
    Store(QStringLiteral("127.0.0.1_manager1"), QVariant("15"), QVariant("1"));
    m_form = new CustomForm(nullptr);
    // Constructing the form loads nothing by itself.
    QVERIFY(m_form->CommonList().isEmpty());
    m_form->LoadBtnConfig();
    QCOMPARE(Ints(m_form->CommonList()), expectCommon);
    QCOMPARE(Ints(m_form->BaseList()), expectBase);
    // Loading lays nothing out.
    QCOMPARE(m_form->CommonGrid()->count(), 0);
}

// Modules the gate refuses leave both areas; a user allowed one module sees one button.
void TstCustomForm::gateDropsModules()
{
    // Capability numbers are not module numbers: switching off 3 removes module 2 from Common, and
    // 16 removes module 15 from Basic.
    SimControl::SetUiCapability(3, false);   // playback
    SimControl::SetUiCapability(16, false);  // operation log
    m_form = new CustomForm(nullptr);
    m_form->LoadBtnConfig();
    QCOMPARE(Ints(m_form->CommonList()), (QList<int>{1, 4, 7, 10, 11, 12}));
    QCOMPARE(Ints(m_form->BaseList()), (QList<int>{3, 5, 6, 8, 9, 13, 14}));

    // Module 1 remains even with the sixteen capabilities switched off.
    for (int c = 1; c <= 16; ++c)
        SimControl::SetUiCapability(c, false);
    // 0 is no valid entry and 2 is refused, which leaves 1; the 3 stored for Basic is refused as
    // well.
    Store(QStringLiteral("127.0.0.1_admin"), QVariant("0_2_1"), QVariant("3"));
    // Loads into the same form again, so the lists must be replaced and not added to.
    m_form->LoadBtnConfig();
    m_form->InitPage();
    QCOMPARE(Ints(m_form->CommonList()), QList<int>{1});
    QVERIFY(m_form->BaseList().isEmpty());
    int shown = 0;
    // A module has a large and an icon button, and a visible one of either kind adds 1. isHidden
    // also works here, where the page itself was never shown.
    for (int m = 0; m < BTN_COUNT; ++m)
        shown += !m_form->GetModuleBtn(m)->isHidden() + !m_form->GetIconBtn(m)->isHidden();
    QCOMPARE(shown, 1);
    QVERIFY(!m_form->GetModuleBtn(1)->isHidden());
}

void TstCustomForm::layout()
{
    CustomForm* form = ShownForm();
    QCOMPARE(form->CommonArea()->objectName(), QStringLiteral("NormalCentralFrameBg"));
    QCOMPARE(form->BaseArea()->objectName(), QStringLiteral("BaseCentralFrameBg"));
    QCOMPARE(Shown(form->CommonGrid()), kDefaultCommon);
    QCOMPARE(Shown(form->BaseGrid()), kDefaultBase);
    for (int k = 0; k < kDefaultCommon.size(); ++k) {
        // getItemPosition fills the position and the spans; only row and column matter here.
        int row, column, rs, cs;
        form->CommonGrid()->getItemPosition(form->CommonGrid()->indexOf(form->GetModuleBtn(kDefaultCommon[k])), &row,
                                            &column, &rs, &cs);
        // Four buttons to a row: module 10 has k = 4 and so stands in row 1, column 0.
        QCOMPARE(row, k / 4);
        QCOMPARE(column, k % 4);
        // The module's other button must be hidden, or it would show in both areas.
        QVERIFY(form->GetIconBtn(kDefaultCommon[k])->isHidden());
    }
    for (int k = 0; k < kDefaultBase.size(); ++k) {
        int row, column, rs, cs;
        form->BaseGrid()->getItemPosition(form->BaseGrid()->indexOf(form->GetIconBtn(kDefaultBase[k])), &row, &column,
                                          &rs, &cs);
        // Basic is a single row, so the column is the place in the list.
        QCOMPARE(row, 0);
        QCOMPARE(column, k);
        QVERIFY(form->GetModuleBtn(kDefaultBase[k])->isHidden());
    }
    // Each button group holds all sixteen modules under their numbers.
    QCOMPARE(form->ModuleGroup()->buttons().size(), 16);
    // The group id is the module number, which lets a click be traced back to its module.
    QCOMPARE(form->IconGroup()->id(form->GetIconBtn(9)), 9);
    QCOMPARE(form->ModuleGroup()->id(form->GetModuleBtn(12)), 12);
}

void TstCustomForm::fewButtonsStandTogether_data()
{
    // Capabilities switched off; what stays of the default arrangement.
    QTest::addColumn<QList<int>>("off");
    QTest::addColumn<QList<int>>("common");
    QTest::addColumn<QList<int>>("base");
    QTest::newRow("everything") << QList<int>{} << kDefaultCommon << kDefaultBase;
    // 8, 9, 13 and 16 stay on, which leaves modules 1 and 7 in Common and 15 in Basic.
    QTest::newRow("live view, alarm records, operation log")
        << QList<int>{1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 14, 15} << QList<int>{1, 7} << QList<int>{15};
    QTest::newRow("three Common, two Basic")
        << QList<int>{2, 3, 5, 6, 7, 10, 11, 12, 15, 16} << QList<int>{1, 7, 12} << QList<int>{3, 9};
    // 9 and 13 stay on, yet no button but live view comes of them in the default arrangement.
    QTest::newRow("live view alone") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 14, 15, 16}
                                     << QList<int>{1} << QList<int>{};
}

// Buttons the gate leaves stand side by side where a full arrangement starts: no gap
// where a refused module would be, in either area.
void TstCustomForm::fewButtonsStandTogether()
{
    QFETCH(QList<int>, off);
    QFETCH(QList<int>, common);
    QFETCH(QList<int>, base);
    // Where the first Common button of a full arrangement stands in this size.
    int fullLeft = 0;
    {
        // Measured before any capability is switched off, so that the row has its full set of
        // buttons.
        CustomForm* full = ShownForm();
        fullLeft = full->GetModuleBtn(kDefaultCommon[0])->mapTo(full->CommonArea(), QPoint()).x();
        // ShownForm overwrites m_form, so this page has to be freed before the second one is made.
        delete m_form;
        m_form = nullptr;
    }
    for (int c : off)
        SimControl::SetUiCapability(c, false);
    CustomForm* form = ShownForm();
    QCOMPARE(Shown(form->CommonGrid()), common);
    QCOMPARE(Shown(form->BaseGrid()), base);
    // Left edge, gap and buttons per row for each area. Basic holds at most 15 modules, so with 16
    // per row its buttons are checked as one line.
    const struct {
        QWidget* area;
        QList<QWidget*> buttons;
        int left;
        int spacing;
        int perRow;
    } areas[] = {
        {form->CommonArea(), {}, fullLeft, form->CommonGrid()->horizontalSpacing(), 4},
        {form->BaseArea(), {}, 50, form->BaseGrid()->horizontalSpacing(), 16},
    };
    QList<QWidget*> commonButtons, baseButtons;
    for (int m : common)
        commonButtons << form->GetModuleBtn(m);
    for (int m : base)
        baseButtons << form->GetIconBtn(m);
    const QList<QWidget*> lists[] = {commonButtons, baseButtons};
    for (int a = 0; a < 2; ++a) {
        const QList<QWidget*>& buttons = lists[a];
        for (int k = 0; k < buttons.size(); ++k) {
            // Both rectangles are taken in the coordinates of the area, so that they can be
            // compared with each other and with the left edge.
            const QRect r(buttons[k]->mapTo(areas[a].area, QPoint()), buttons[k]->size());
            // The first button of a row has no neighbour on its left, so it is held against the
            // area's starting edge.
            if (k % areas[a].perRow == 0) {
                QCOMPARE(r.left(), areas[a].left);
                continue;
            }
            const QRect before(buttons[k - 1]->mapTo(areas[a].area, QPoint()), buttons[k - 1]->size());
            QCOMPARE(r.top(), before.top());
            // QRect::right is the last column inside the rectangle, hence the extra 1: a button at
            // 50 with width 40 ends at 89, and a next one at 100 gives 100 - 89 - 1 = 10.
            QCOMPARE(r.left() - before.right() - 1, areas[a].spacing);
        }
    }
    // Icons keep their own width: they are not spread over the row.
    for (QWidget* b : baseButtons)
        QCOMPARE(b->width(), qMax(b->minimumWidth(), b->sizeHint().width()));
}

void TstCustomForm::drops_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("module");
    QTest::addColumn<int>("onButton");  // index in the target area's grid; -1 none
    QTest::addColumn<QList<int>>("expectCommon");
    QTest::addColumn<QList<int>>("expectBase");

    // Index 1 holds module 2, so 5 takes its place and 2 and those behind it move back by one.
    QTest::newRow("into Common, on a button") << int(ToCommon) << 5 << 1 << QList<int>{1, 5, 2, 4, 7, 10, 11, 12}
                                              << QList<int>{3, 6, 8, 9, 13, 14, 15};
    // A drop on no button adds the module at the end.
    QTest::newRow("into Common, between buttons") << int(ToCommon) << 15 << -1
                                                  << QList<int>{1, 2, 4, 7, 10, 11, 12, 15}
                                                  << QList<int>{3, 5, 6, 8, 9, 13, 14};
    QTest::newRow("into Basic, on a button") << int(ToBase) << 7 << 0 << QList<int>{1, 2, 4, 10, 11, 12}
                                             << QList<int>{7, 3, 5, 6, 8, 9, 13, 14, 15};
    QTest::newRow("into Basic, on no button") << int(ToBase) << 1 << -1 << QList<int>{2, 4, 7, 10, 11, 12}
                                              << QList<int>{3, 5, 6, 8, 9, 13, 14, 15, 1};
    // Module 1 is already in Common and so cannot come from Basic; nothing changes.
    QTest::newRow("a module not in the other area") << int(ToCommon) << 1 << -1 << kDefaultCommon << kDefaultBase;
    // Index 2 holds module 4. The two change places and the others stay where they are, unlike a
    // drop from the other area, which shifts them.
    QTest::newRow("swap in Common") << int(SwapCommon) << 1 << 2 << QList<int>{4, 2, 1, 7, 10, 11, 12}
                                    << kDefaultBase;
    // Module 12 stands in the second row and changes places with module 1 in the first.
    QTest::newRow("swap in Common, second row") << int(SwapCommon) << 12 << 0 << QList<int>{12, 2, 4, 7, 10, 11, 1}
                                                << kDefaultBase;
    QTest::newRow("on itself") << int(SwapCommon) << 4 << 2 << kDefaultCommon << kDefaultBase;
    QTest::newRow("swap on no button") << int(SwapCommon) << 4 << -1 << kDefaultCommon << kDefaultBase;
    // Module 3 lies in Basic, so the swap in Common leaves both areas alone.
    QTest::newRow("swap a module not in the area") << int(SwapCommon) << 3 << 0 << kDefaultCommon << kDefaultBase;
    QTest::newRow("swap in Basic") << int(SwapBase) << 15 << 0 << kDefaultCommon
                                   << QList<int>{15, 5, 6, 8, 9, 13, 14, 3};
    // Through the area's own drop signal, as a drag from the Basic area delivers it.
    QTest::newRow("Common's drop signal") << int(CommonSignal) << 9 << 0 << QList<int>{9, 1, 2, 4, 7, 10, 11, 12}
                                          << QList<int>{3, 5, 6, 8, 13, 14, 15};
}

void TstCustomForm::drops()
{
    QFETCH(int, kind);
    QFETCH(int, module);
    QFETCH(int, onButton);
    QFETCH(QList<int>, expectCommon);
    QFETCH(QList<int>, expectBase);
    CustomForm* form = ShownForm();
    const bool common = kind == ToCommon || kind == SwapCommon || kind == CommonSignal;
    // The drop methods get only the module and take the place from the cursor, so the position has
    // to be set before the call.
    form->SetCursorPosForTest(OnButton(form, common, onButton));
    const auto m = static_cast<PAGE_BTN_E>(module);
    switch (kind) {
    case ToCommon:
        form->OnAddBtnToNormalFrame(m);
        break;
    case ToBase:
        form->OnAddBtnToBaseFrame(m);
        break;
    case SwapCommon:
        form->changeNormalBtnPos(m);
        break;
    case SwapBase:
        form->changeBaseBtnPos(m);
        break;
    case CommonSignal:
        // Emitting the signal also checks that the form is connected to it; the module must arrive
        // as with ToCommon.
        emit form->CommonArea()->drop_start(m);
        break;
    }
    // The lists are what gets saved and the grids are what shows; a drop has to change both alike.
    QCOMPARE(Ints(form->CommonList()), expectCommon);
    QCOMPARE(Ints(form->BaseList()), expectBase);
    QCOMPARE(Shown(form->CommonGrid()), expectCommon);
    QCOMPARE(Shown(form->BaseGrid()), expectBase);
}

// Seven Common buttons take one more; eight refuse with a notice.
void TstCustomForm::fullCommonRefuses()
{
    // PopInfo shows notices only once it knows a main window.
    m_main = new QWidget;
    PopInfo::GetInstance()->SetMainFrame(m_main, 1920);
    QStringList notices;
    // Connected before the first drop, so that a notice shown too early, with room still left,
    // would be caught.
    connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this,
            [&notices](PopMsg& msg) { notices << msg.strText; });
    CustomForm* form = ShownForm();
    // A point on no button, so the accepted module goes to the end.
    form->SetCursorPosForTest(OnButton(form, true, -1));
    form->OnAddBtnToNormalFrame(BTN_EMAP);
    QCOMPARE(form->CommonList().size(), CustomForm::kCommonMax);
    QVERIFY(notices.isEmpty());

    const QList<int> common = Ints(form->CommonList());
    const QList<int> base = Ints(form->BaseList());
    // The refusal must leave the module in Basic; the two lists copied just before prove it.
    form->OnAddBtnToNormalFrame(BTN_VIEW);
    QCOMPARE(notices, QStringList{QStringLiteral("The Common area is full.")});
    QCOMPARE(Ints(form->CommonList()), common);
    QCOMPARE(Ints(form->BaseList()), base);

    // The Basic area takes any number.
    for (int m : common) {
        // The point is taken anew for each move, after the grids have changed.
        form->SetCursorPosForTest(OnButton(form, false, -1));
        form->OnAddBtnToBaseFrame(static_cast<PAGE_BTN_E>(m));
    }
    QVERIFY(form->CommonList().isEmpty());
    // The eight modules from Common and the seven left in Basic make fifteen, so none was lost on
    // the way.
    QCOMPARE(form->BaseList().size(), 15);
    QCOMPARE(Shown(form->BaseGrid()).size(), 15);
}

// Each user's group holds his own arrangement; saving touches only the two keys of it.
void TstCustomForm::savesPerUser()
{
    Store(QStringLiteral("127.0.0.1_manager1"), QVariant("13_1"), QVariant("2"));
    {
        // The inner block destroys the settings object, which writes the foreign key to disk
        // before the form loads and saves.
        QSettings ini(AppConfigIni::UserConfigPath(), QSettings::IniFormat);
        ini.setValue("127.0.0.1_admin/Other", "kept");
    }
    // The device dialogs' credentials share the file, which stays the user's alone.
    QCOMPARE(AppConfigIni::UserConfigPath(), DataConfigIni::Path());
    QVERIFY(DataConfigIni::Write("EncoderUserInfo", {{"User", "cam"}, {"Password", DataConfigIni::SealPassword("pw")}}));
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::ReadOther;
    // Opens the file to others on purpose, so that the check after saving proves that
    // SaveBtnConfig takes the right away again.
    QVERIFY(QFile::setPermissions(DataConfigIni::Path(), QFile::permissions(DataConfigIni::Path()) | others));
    CustomForm* form = ShownForm();
    // Index 0 makes the added module the first, which is why 15 leads the stored text below.
    form->SetCursorPosForTest(OnButton(form, true, 0));
    form->OnAddBtnToNormalFrame(BTN_OPERATION_LOG);
    form->SaveBtnConfig();
    QCOMPARE(QFile::permissions(DataConfigIni::Path()) & others, QFileDevice::Permissions());
    // Saving the arrangement must leave the sealed password in the same file readable.
    QCOMPARE(DataConfigIni::ReadPassword("EncoderUserInfo", "Password"), QStringLiteral("pw"));
    QCOMPARE(Stored("127.0.0.1_admin", "Common_btn"), QStringLiteral("15_1_2_4_7_10_11_12"));
    QCOMPARE(Stored("127.0.0.1_admin", "Base_btn"), QStringLiteral("3_5_6_8_9_13_14"));
    QCOMPARE(Stored("127.0.0.1_admin", "Other"), QStringLiteral("kept"));
    QSettings ini(AppConfigIni::UserConfigPath(), QSettings::IniFormat);
    QStringList keys = ini.allKeys();
    keys.sort();
    // The complete list of keys is compared, so that a key written in a wrong place would show as
    // well. Sorting makes the order in the file irrelevant.
    QCOMPARE(keys, (QStringList{"127.0.0.1_admin/Base_btn", "127.0.0.1_admin/Common_btn", "127.0.0.1_admin/Other",
                                "127.0.0.1_manager1/Base_btn", "127.0.0.1_manager1/Common_btn",
                                "EncoderUserInfo/Password", "EncoderUserInfo/User"}));
    QCOMPARE(Stored("127.0.0.1_manager1", "Common_btn"), QStringLiteral("13_1"));

    CServiceManager::GetInstance()->SessionLogout();
    QCOMPARE(m_site->Login("manager1", kDemoPassword), 0);
    // The same form is loaded again after the change of user, so it has to take the group from the
    // current session.
    form->LoadBtnConfig();
    QList<int> expect;
    // The stored 13 and 1 come first, then the Common defaults without 2, which this user keeps in
    // Basic. The gate decides what remains, so no rights of the user are written down here.
    for (int m : QList<int>{13, 1, 4, 7, 10, 11, 12})
        if (Frame::IsModuleAllowed(static_cast<PAGE_BTN_E>(m)))
            expect << m;
    QCOMPARE(Ints(form->CommonList()), expect);
    if (Frame::IsModuleAllowed(BTN_PLAYBACK))
        QCOMPARE(Ints(form->BaseList()).value(0), 2);
    // Saves under the second user, after which the first user's text must be the same as before.
    form->SaveBtnConfig();
    QCOMPARE(Stored("127.0.0.1_admin", "Common_btn"), QStringLiteral("15_1_2_4_7_10_11_12"));
    // Only the start is compared, because the rest depends on the modules this user may open.
    // first() needs at least one allowed module.
    QVERIFY(Stored("127.0.0.1_manager1", "Common_btn").startsWith(QString::number(expect.first())));
}

HALVERN_TEST_MAIN(TstCustomForm)
#include "tst_custom_form.moc"
} // namespace tst_custom_form
