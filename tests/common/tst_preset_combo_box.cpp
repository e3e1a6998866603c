// The preset drop-down of a channel.
#include <QSignalSpy>
#include <QtTest>

#include "preset_combo_box.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_preset_combo_box {

namespace {

const CHN_ID kGateChannel = MakeChnId(3, 1);  // IPC-Gate, demo presets 1 Gate, 2 Yard

QStringList Texts(const QComboBox& box)
{
    QStringList out;
    for (int i = 0; i < box.count(); ++i)
        out << box.itemText(i);
    return out;
}

// An item without user data would also read as 0, because toInt on an empty QVariant gives 0. The
// blank row's 0 therefore means no preset.
QList<int> Numbers(const QComboBox& box)
{
    QList<int> out;
    for (int i = 0; i < box.count(); ++i)
        out << box.itemData(i, Qt::UserRole).toInt();
    return out;
}

// The presets are read when the popup opens, so this is how the tests trigger a load. Hiding it at
// once leaves the box closed, ready to be opened again in the same test.
void Open(PresetComboBox& box)
{
    box.showPopup();
    box.hidePopup();
}

}  // namespace

// QtTest runs init before and cleanup after each test slot, so every test logs in to a new
// TestSite. The exact row lists depend on that: presets 3, 4, 5 and 9, which some tests add, must
// not turn up in the next one.
class TstPresetComboBox : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void listsPresetsOfChannel();
    void emptyNameAndVerbatimNames();
    void keepsChosenPreset();
    void blankWhenChosenPresetGone();
    void libraryFailureLeavesBlank();

private:
    TestSite* m_site = nullptr;
};

void TstPresetComboBox::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstPresetComboBox::cleanup()
{
    delete m_site;
    m_site = nullptr;
}

void TstPresetComboBox::listsPresetsOfChannel()
{
    PresetComboBox box(kGateChannel);
    QCOMPARE(box.GetChannel(), kGateChannel);
    box.show();
    // Cleared after the site's login and the box's show, so the single call counted below can only
    // come from opening the popup.
    SimControl::ClearCalls();
    Open(box);
    QCOMPARE(Texts(box), (QStringList{" ", "1[Gate]", "2[Yard]"}));
    QCOMPARE(Numbers(box), (QList<int>{0, 1, 2}));
    QCOMPARE(box.currentIndex(), 0);

    // The whole 64-bit channel id reaches the library, once per opening.
    const auto calls = SimControl::CallsOf("PtzGetPresetList");
    QCOMPARE(int(calls.size()), 1);
    QCOMPARE(calls[0].args, std::to_string(kGateChannel));

    // A preset added elsewhere shows at the next opening.
    CResourceBean added(9, "Door");
    // The preset goes in through the service manager and the box is not told, so row 9 can only
    // appear if the popup reads the list again. The call record is not cleared in between, hence 2
    // calls at the end.
    QCOMPARE(CServiceManager::GetInstance()->PtzSetPreset(kGateChannel, added), 0);
    Open(box);
    QCOMPARE(Texts(box), (QStringList{" ", "1[Gate]", "2[Yard]", "9[Door]"}));
    QCOMPARE(int(SimControl::CallsOf("PtzGetPresetList").size()), 2);
}

void TstPresetComboBox::emptyNameAndVerbatimNames()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    CResourceBean empty(3, "");
    // A name that looks like QString::arg place markers. If the row text were built by further arg
    // calls after the name went in, %1 or %2 inside it would be replaced.
    CResourceBean placeholder(4, "A%1%2");
    // The bytes C3 BC are one letter in UTF-8. Decoded as Latin-1 they would become two characters
    // and the comparison would fail.
    CResourceBean umlaut(5, "T\xc3\xbcr");
    QCOMPARE(svc->PtzSetPreset(kGateChannel, empty), 0);
    QCOMPARE(svc->PtzSetPreset(kGateChannel, placeholder), 0);
    QCOMPARE(svc->PtzSetPreset(kGateChannel, umlaut), 0);

    PresetComboBox box(kGateChannel);
    box.show();
    Open(box);
    QCOMPARE(Texts(box), (QStringList{" ", "1[Gate]", "2[Yard]", "3[]", "4[A%1%2]", QString::fromUtf8("5[T\xc3\xbcr]")}));
    QCOMPARE(Numbers(box), (QList<int>{0, 1, 2, 3, 4, 5}));
}

// The user shows its current choice; opening keeps it chosen and reports no change.
void TstPresetComboBox::keepsChosenPreset()
{
    PresetComboBox box(kGateChannel);
    box.addItem("2[Yard]", 2);
    box.setCurrentIndex(0);
    box.show();
    // The spies start after the setup, since adding the first item to an empty box already makes
    // it current and signals a change.
    QSignalSpy indexSpy(&box, QOverload<int>::of(&QComboBox::currentIndexChanged));
    QSignalSpy textSpy(&box, &QComboBox::currentTextChanged);

    Open(box);
    QCOMPARE(box.count(), 3);
    // The choice is followed by its preset number, not its position: 2[Yard] was at index 0 and is
    // now at index 2. Even so no signal may come out, as listeners would take it for a new choice
    // by the user.
    QCOMPARE(box.currentText(), QStringLiteral("2[Yard]"));
    QCOMPARE(box.currentData(Qt::UserRole).toInt(), 2);
    QCOMPARE(indexSpy.count(), 0);
    QCOMPARE(textSpy.count(), 0);

    // Chosen blank stays blank.
    PresetComboBox blank(kGateChannel);
    blank.addItem(" ", 0);
    blank.show();
    QSignalSpy blankSpy(&blank, QOverload<int>::of(&QComboBox::currentIndexChanged));
    Open(blank);
    QCOMPARE(blank.currentIndex(), 0);
    QCOMPARE(blankSpy.count(), 0);
}

void TstPresetComboBox::blankWhenChosenPresetGone()
{
    PresetComboBox box(kGateChannel);
    box.addItem("7[Old]", 7);
    box.show();
    QSignalSpy indexSpy(&box, QOverload<int>::of(&QComboBox::currentIndexChanged));

    Open(box);
    QCOMPARE(Texts(box), (QStringList{" ", "1[Gate]", "2[Yard]"}));
    QCOMPARE(box.currentIndex(), 0);
    QCOMPARE(box.currentData(Qt::UserRole).toInt(), 0);
    // The index is 0 before and after, but the choice went from preset 7 to blank, so exactly one
    // change must be reported. Comparing indexes alone would miss it.
    QCOMPARE(indexSpy.count(), 1);
    QCOMPARE(indexSpy.at(0).at(0).toInt(), 0);
}

void TstPresetComboBox::libraryFailureLeavesBlank()
{
    PresetComboBox box(kGateChannel);
    box.addItem("2[Yard]", 2);
    box.show();
    // With the list read failing, even the chosen 2[Yard] is dropped and the blank row with number
    // 0 is all that remains.
    SimControl::ForceResult("PtzGetPresetList", 1, 1);
    Open(box);
    QCOMPARE(Texts(box), QStringList{" "});
    QCOMPARE(box.currentData(Qt::UserRole).toInt(), 0);

    // An unknown channel is a failure too.
    PresetComboBox unknown(MakeChnId(3, 40));
    unknown.show();
    Open(unknown);
    QCOMPARE(Texts(unknown), QStringList{" "});
}

HALVERN_TEST_MAIN(TstPresetComboBox)
#include "tst_preset_combo_box.moc"
} // namespace tst_preset_combo_box
