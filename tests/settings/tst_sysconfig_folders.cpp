// The snapshot and recording pages: their lists and buttons, the recording formats
// written in pairs, and the folder choosers.
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <functional>
#include <memory>

#include "custom_edit.h"
#include "notices.h"
#include "sys_config_common.h"
#include "sys_config_pic.h"
#include "sys_config_rec.h"
#include "sysconfig_fixture.h"
#include "test_main.h"
#include "ui_sys_config_pic.h"
#include "ui_sys_config_rec.h"

namespace tst_sysconfig_folders {

using namespace SysConfigFixture;

namespace {

// The folder dialog as the tests answer it, with what it was opened with.
struct FakeChooser {
    // The installed function captures this, so the object must stay at one address while it is
    // installed. The parameters hide the members of the same name, hence the this-> on the left.
    FakeChooser()
    {
        SysConfigCommon::SetFolderChooser([this](QWidget* parent, const QString& title, const QString& start) {
            ++opened;
            this->parent = parent;
            this->title = title;
            this->start = start;
            return answer;
        });
    }
    // Removes the function that points at this object, so a later click cannot reach it after its
    // end. It clears whatever is installed, so only one FakeChooser should live at a time.
    ~FakeChooser() { SysConfigCommon::SetFolderChooser(nullptr); }
    // Returned on every opening until it is changed, so it must be set before the click. Empty
    // acts as a dialog closed without a choice.
    QString answer;
    int opened = 0;
    QWidget* parent = nullptr;
    QString title;
    QString start;
};

// One chooser: its page, button, field and the page's other folder field.
struct Chooser {
    // Owns the page. The widget pointers below belong to its form and save captures it, so all of
    // them are valid only as long as this is.
    std::unique_ptr<QWidget> page;
    QPushButton* button = nullptr;
    QLineEdit* field = nullptr;
    // Stays null for the snapshot page, so tests must check it before use.
    QLineEdit* other = nullptr;
    QString title;
    std::function<int()> save;
    // Reads the path back from the stored settings, not from the field, so it shows a new choice
    // only after save has run.
    std::function<std::string()> stored;
};

// Lets one test body drive three different buttons. Any name other than "snapshot" and "local"
// gives the download chooser.
Chooser MakeChooser(const QByteArray& name)
{
    Chooser c;
    if (name == "snapshot") {
        // The plain pointer keeps the concrete type for Form() and SaveParam(), which the QWidget
        // owner cannot offer.
        auto* page = new SysConfigPic;
        c.page.reset(page);
        c.button = page->Form()->btnImgBrowse;
        c.field = page->Form()->oImgPath;
        c.title = QStringLiteral("Select folder");
        c.save = [page] { return page->SaveParam(); };
        c.stored = [] { return Stored<CSnapshotParam>(SYS_CFG_SNAPSHOT).strPicPath; };
        return c;
    }
    auto* page = new SysConfigRec;
    c.page.reset(page);
    const bool local = name == "local";
    c.button = local ? page->Form()->btnLocalBrowse : page->Form()->btnDownBrowse;
    c.field = local ? page->Form()->oLocalPath : page->Form()->oDownPath;
    c.other = local ? page->Form()->oDownPath : page->Form()->oLocalPath;
    c.title = local ? QStringLiteral("Local Recording Path") : QStringLiteral("Downloaded Recording Path");
    c.save = [page] { return page->SaveParam(); };
    // Captures local by value because it runs after this function has returned.
    c.stored = [local] {
        const CRecordParam p = Stored<CRecordParam>(SYS_CFG_RECORD);
        return local ? p.strLocalRecPath : p.strDownloadPath;
    };
    return c;
}

} // namespace

class TstSysConfigFolders : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this after every test function and every data row, failed ones too, so forced
    // results and unused message box answers do not leak into the next one.
    void cleanup();
    void snapshotLists();
    void snapshotButtonsKeptForOtherValues();
    void recordingFormatsInPairs();
    void recordingFormatWithoutItemKept();
    void choosers_data();
    void choosers();
    void lengthLimit_data();
    void lengthLimit();
};

void TstSysConfigFolders::cleanup()
{
    SimControl::ClearForced();
    MyMessagBox::ClearTestAnswers();
}

void TstSysConfigFolders::snapshotLists()
{
    TestSite site;
    SysConfigPic page;
    auto* ui = page.Form();
    // Items() gives "text=value" for each entry. The first is written apart because of its
    // singular, and the loop adds 2 to 10.
    QStringList intervals{"1 second=1"};
    for (int s = 2; s <= 10; ++s)
        intervals << QStringLiteral("%1 seconds=%1").arg(s);
    // Starts at 2, so an index here is two below its count, while in the interval list it is one
    // below.
    QStringList counts;
    for (int n = 2; n <= 10; ++n)
        counts << QStringLiteral("%1 pcs=%1").arg(n);
    QCOMPARE(Items(ui->SnapInterval), intervals);
    QCOMPARE(Items(ui->SnapNumber), counts);
    // The demo site's snapshot settings: JPEG, 3 pictures 1 second apart, manual.
    QVERIFY(ui->rbtnFormatJPEG->isChecked());
    QVERIFY(ui->rbtnModeManual->isChecked());
    QCOMPARE(ui->SnapNumber->currentText(), QStringLiteral("3 pcs"));
    QCOMPARE(ui->SnapInterval->currentText(), QStringLiteral("1 second"));

    // Pick takes a list index: 8 gives 8 + 2 = 10 pictures, and 9 on the next line gives 9 + 1 =
    // 10 seconds.
    Pick(ui->SnapNumber, 8);
    Pick(ui->SnapInterval, 9);
    ui->rbtnFormatBMP->click();
    QCOMPARE(page.SaveParam(), 0);
    const CSnapshotParam back = Stored<CSnapshotParam>(SYS_CFG_SNAPSHOT);
    QCOMPARE(back.nContinuousCount, 10);
    QCOMPARE(back.nInterval, 10);
    QCOMPARE(back.nPicFormat, 0);
    QCOMPARE(back.nSnapMode, 1);
}

// A stored format or mode other than 0 and 1 leaves the buttons as they were.
void TstSysConfigFolders::snapshotButtonsKeptForOtherValues()
{
    TestSite site;
    // The first number is the format and the fourth the mode. Neither 5 nor 7 has a button, so the
    // new page keeps the JPEG and automatic buttons it starts with.
    Store(SYS_CFG_SNAPSHOT, CSnapshotParam{5, 3, 1, 7, "/tmp/pics/"});
    SysConfigPic page;
    auto* ui = page.Form();
    QVERIFY(ui->rbtnFormatJPEG->isChecked());
    QVERIFY(ui->rbtnModeAuto->isChecked());

    // Known values move both buttons away from their starting state. Without this step, the next
    // load could not tell "left as they were" from "reset to the start".
    Store(SYS_CFG_SNAPSHOT, CSnapshotParam{0, 3, 1, 1, "/tmp/pics/"});
    page.LoadParam();
    QVERIFY(ui->rbtnFormatBMP->isChecked());
    QVERIFY(ui->rbtnModeManual->isChecked());
    Store(SYS_CFG_SNAPSHOT, CSnapshotParam{-1, 3, 1, 2, "/tmp/pics/"});
    page.LoadParam();
    QVERIFY(ui->rbtnFormatBMP->isChecked());
    QVERIFY(ui->rbtnModeManual->isChecked());
}

void TstSysConfigFolders::recordingFormatsInPairs()
{
    TestSite site;
    // The first two numbers are the local format pair and the next two the download pair. The
    // fifth has to survive each save unchanged.
    Store(SYS_CFG_RECORD, CRecordParam{0, 0, 0, 0, 2, "/tmp/local/", "/tmp/down/"});
    SysConfigRec page;
    auto* ui = page.Form();
    QCOMPARE(Items(ui->oLocalFmt), (QStringList{"mp4=0", "ts=1"}));
    QCOMPARE(Items(ui->oDownFmt), (QStringList{"mp4=0", "ts=1"}));
    // Index 1 is ts, so the local pair goes from 0, 0 to 1, 1 while the download pair stays 0, 0.
    Pick(ui->oLocalFmt, 1);
    QCOMPARE(page.SaveParam(), 0);
    QVERIFY(Stored<CRecordParam>(SYS_CFG_RECORD) == (CRecordParam{1, 1, 0, 0, 2, "/tmp/local/", "/tmp/down/"}));
    Pick(ui->oDownFmt, 1);
    QCOMPARE(page.SaveParam(), 0);
    QVERIFY(Stored<CRecordParam>(SYS_CFG_RECORD) == (CRecordParam{1, 1, 1, 1, 2, "/tmp/local/", "/tmp/down/"}));
}

// A stored format the list does not hold stays stored when another field is saved.
void TstSysConfigFolders::recordingFormatWithoutItemKept()
{
    TestSite site;
    // No item has the value 5, so the local list shows no selection. The unequal 5, 4 also reveals
    // a save that would copy one half of the pair onto the other.
    Store(SYS_CFG_RECORD, CRecordParam{5, 4, 1, 1, 1, "/tmp/local/", "/tmp/down/"});
    SysConfigRec page;
    auto* ui = page.Form();
    QCOMPARE(ui->oLocalFmt->currentIndex(), -1);
    QCOMPARE(ui->oDownFmt->currentText(), QStringLiteral("ts"));
    // Clears the calls made while loading, so the count below covers the save alone. With nothing
    // changed, SaveParam returns 0 and makes no call.
    SimControl::ClearCalls();
    QCOMPARE(page.SaveParam(), 0);
    RunTimersDueWithin(0);
    QCOMPARE(int(SimControl::Calls().size()), 0);
    // Changes only the download pair, from 1, 1 to 0, 0. The save now writes the whole record, and
    // 5, 4 must come through it intact.
    Pick(ui->oDownFmt, 0);
    QCOMPARE(page.SaveParam(), 0);
    QVERIFY(Stored<CRecordParam>(SYS_CFG_RECORD) == (CRecordParam{5, 4, 0, 0, 1, "/tmp/local/", "/tmp/down/"}));
}

void TstSysConfigFolders::choosers_data()
{
    QTest::addColumn<QByteArray>("chooser");
    // The value is the name MakeChooser selects by; the row title is only for the test output.
    QTest::newRow("snapshot") << QByteArray("snapshot");
    QTest::newRow("local recording") << QByteArray("local");
    QTest::newRow("download") << QByteArray("download");
}

// Each chooser starts at its own field, changes only it, adds one "/" and keeps it.
void TstSysConfigFolders::choosers()
{
    QFETCH(QByteArray, chooser);
    TestSite site;
    Notices notices;
    FakeChooser dialog;
    // Declared last and so destroyed first: the page goes while the fake dialog, the notices and
    // the site still exist.
    Chooser c = MakeChooser(chooser);
    const QString before = c.field->text();
    const QString other = c.other ? c.other->text() : QString();
    QVERIFY(before.endsWith(QLatin1Char('/')));

    SimControl::ClearCalls();
    // First round, no choice made: the dialog opens once with the right start, title and parent,
    // and the field keeps its path.
    dialog.answer.clear();
    c.button->click();
    QCOMPARE(dialog.opened, 1);
    QCOMPARE(dialog.start, before);
    QCOMPARE(dialog.title, c.title);
    QCOMPARE(dialog.parent, c.page.get());
    QCOMPARE(c.field->text(), before);
    QCOMPARE(c.page->findChild<CustomEdit*>(c.field->objectName())->isReadOnly(), true);

    // The "." step is dropped and a slash added, giving "/srv/video/new folder/".
    dialog.answer = QStringLiteral("/srv/video/./new folder");
    c.button->click();
    QCOMPARE(c.field->text(), QStringLiteral("/srv/video/new folder/"));
    // This answer already ends in a slash and must not get a second one.
    dialog.answer = QStringLiteral("/srv/video/second/");
    c.button->click();
    // The second dialog starts at the path just chosen, although it has not been saved yet.
    QCOMPARE(dialog.start, QStringLiteral("/srv/video/new folder/"));
    QCOMPARE(c.field->text(), QStringLiteral("/srv/video/second/"));
    if (c.other)
        QCOMPARE(c.other->text(), other);
    // Choosing a folder changes only the field. Even after the timers that are due have run, no
    // call may have been made before save.
    RunTimersDueWithin(0);
    QCOMPARE(int(SimControl::Calls().size()), 0);
    QCOMPARE(notices.texts, QStringList());

    QCOMPARE(c.save(), 0);
    QCOMPARE(c.stored(), std::string("/srv/video/second/"));
    // A new page after the restart must read the path from storage, which shows that it was kept
    // outside the first page.
    Restart();
    Chooser again = MakeChooser(chooser);
    QCOMPARE(again.field->text(), QStringLiteral("/srv/video/second/"));
    if (again.other)
        QCOMPARE(again.other->text(), other);
}

void TstSysConfigFolders::lengthLimit_data()
{
    choosers_data();
}

// 128 characters are taken, 129 refused with a notice.
void TstSysConfigFolders::lengthLimit()
{
    QFETCH(QByteArray, chooser);
    TestSite site;
    Notices notices;
    FakeChooser dialog;
    Chooser c = MakeChooser(chooser);
    // 1 + 126 + 1 = 128 characters, the longest answer taken, with its slash already in place.
    const QString longest = QLatin1Char('/') + QString(126, QLatin1Char('d')) + QLatin1Char('/');
    QCOMPARE(longest.size(), 128);
    dialog.answer = longest;
    c.button->click();
    QCOMPARE(c.field->text(), longest);
    // Also 128 characters, but without a closing slash, so the field ends up with 129: the limit
    // applies to the answer before the slash is added. These characters take three bytes each in
    // UTF-8, so a limit counted in bytes would refuse this path.
    const QString withoutSlash = QLatin1Char('/') + QString(127, QChar(0x4e2d));
    dialog.answer = withoutSlash;
    c.button->click();
    QCOMPARE(c.field->text(), withoutSlash + QLatin1Char('/'));
    RunTimersDueWithin(0);
    QCOMPARE(notices.texts, QStringList());

    // 128 + 1 = 129 characters. The refused answer must leave the previous path in the field.
    dialog.answer = longest + QLatin1Char('e');
    c.button->click();
    QCOMPARE(c.field->text(), withoutSlash + QLatin1Char('/'));
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{"The path is too long. Please select a valid one."});
    QCOMPARE(notices.types, QList<int>{1});

    // Saves after the refusal: the last accepted path is stored with all its 129 characters, not
    // cut to 128.
    QCOMPARE(c.save(), 0);
    QCOMPARE(QString::fromStdString(c.stored()), withoutSlash + QLatin1Char('/'));
}

HALVERN_TEST_MAIN(TstSysConfigFolders)
#include "tst_sysconfig_folders.moc"
} // namespace tst_sysconfig_folders
