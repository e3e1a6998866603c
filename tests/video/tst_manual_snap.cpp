// The manual snapshot dialog and its tiles on an X screen, with real picture files;
// and pictures of the pane's three dialogs with the shipped style sheet.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "alarm_out_ctrl_dlg.h"
#include "image_enhance.h"
#include "manual_snap.h"
#include "manual_snap_item.h"
#include "notices.h"
#include "screen_shot.h"
#include "shot_checks.h"
#include "svc_common_util.h"
#include "test_main.h"
#include "test_site.h"
#include "ui_manual_snap.h"
#include "ui_manual_snap_item.h"

namespace tst_manual_snap {

namespace {

// A BMP capture in folder, filled with one colour.
QString Capture(const QString& folder, const QString& name, QColor colour)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = QDir(folder).filePath(name + ".bmp");
    image.save(path, "BMP");
    return path;
}

// A save's notice: its text, then the folder or file on a line of its own.
QString Saved(const QString& text, const QString& where)
{
    QString shown;
    CCommonUtil::ConvertFolderPath(where, shown);
    return text + "\n" + shown;
}

QString Count(int saved)
{
    return QCoreApplication::translate("ManualSnap", "%1 picture(s) saved.").arg(saved);
}

QStringList Files(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// The text of the notice on screen, as the operator reads it.
QString NoticeOnScreen()
{
    for (QLabel* label : PopInfo::GetInstance()->findChildren<QLabel*>(QStringLiteral("Infolabel")))
        if (label->wordWrap())
            return label->text().remove(QChar(0x200B));
    return QString();
}

// A click on a tile's check box, where its box is drawn.
void Tick(QCheckBox* box)
{
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, indicator.center());
}

} // namespace

class TstManualSnap : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void tilesThreeToARowAndSelection();
    void formatDecidesTheSavedFile();
    void saveSelectedNeverOverwrites();
    void saveSelectedNamesFolderAndCount();
    void saveRefusesCaptureFolderAndReportsFailure();
    void copyMarksAndClipboard();
    void closingDeletesCaptures();
    void screenshots();

private:
    ManualSnap* NewDialog(int format);
    QString AddCaptures(ManualSnap& dlg, int count);

    std::unique_ptr<TestSite> m_site;
    std::unique_ptr<Notices> m_notices;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_captures;
    QString m_target;
};

void TstManualSnap::initTestCase()
{
    QVERIFY(ApplyShippedStyleSheet());
}

void TstManualSnap::init()
{
    m_site.reset(new TestSite());
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    m_notices.reset(new Notices());
    m_dir.reset(new QTemporaryDir());
    m_captures = m_dir->filePath("pictures/captures");
    m_target = m_dir->filePath("kept");
    QVERIFY(QDir().mkpath(m_captures));
    QVERIFY(QDir().mkpath(m_target));
    ManualSnapItem::SetFolderChooser([this](QWidget*, const QString& title, const QString&) {
        return title == QCoreApplication::translate("ManualSnapItem", "Save") ? m_target : QString();
    });
}

void TstManualSnap::cleanup()
{
    ManualSnapItem::SetFolderChooser(ManualSnapItem::FolderChooser());
    m_notices.reset();
    m_dir.reset();
    m_site.reset();
}

QString TstManualSnap::AddCaptures(ManualSnap& dlg, int count)
{
    QString last;
    for (int i = 0; i < count; ++i) {
        last = Capture(m_captures, QString("cam_%1").arg(i), QColor::fromHsv(i * 40 % 360, 200, 200));
        dlg.OnGetSnapItem(last);
    }
    return last;
}

void TstManualSnap::tilesThreeToARowAndSelection()
{
    ManualSnap dlg(1, nullptr);
    QSignalSpy started(&dlg, &ManualSnap::start_Snap);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QCOMPARE(started.count(), 1);
    QTableWidget* table = dlg.GetForm()->tableWidget;
    AddCaptures(dlg, 3);
    QCOMPARE(table->rowCount(), 1);
    AddCaptures(dlg, 1);
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->cellWidget(1, 0), static_cast<QWidget*>(dlg.Items()[3]));
    AddCaptures(dlg, 3);
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->cellWidget(2, 0), static_cast<QWidget*>(dlg.Items()[6]));
    QCOMPARE(dlg.CaptureFolder(), QDir::toNativeSeparators(m_captures));
    // The tile's labels: the picture's name without extension, the folder two levels up.
    Ui::ManualSnapItem* tile = dlg.Items()[0]->GetForm();
    QCOMPARE(tile->labelpicname->text(), QString("cam_0"));
    QCOMPARE(tile->label->text(), QString("pictures"));

    QCheckBox* all = dlg.GetForm()->SelectAllcheckBox;
    all->setChecked(true);
    for (ManualSnapItem* item : dlg.Items())
        QVERIFY(item->CheckBox()->isChecked());
    QCOMPARE(dlg.Items()[0]->GetForm()->frame->styleSheet(), QString("QFrame#FrameImageItem{border: 1px solid #FF9933;}"));
    dlg.Items()[2]->CheckBox()->setChecked(false);
    QVERIFY(!all->isChecked());
    int checked = 0;
    for (ManualSnapItem* item : dlg.Items())
        checked += item->CheckBox()->isChecked() ? 1 : 0;
    QCOMPARE(checked, 6);
    // The unchecked tile's rule selects the tile's frame by its own name.
    QCOMPARE(dlg.Items()[2]->GetForm()->frame->styleSheet(),
        QString("QFrame#FrameImageItem{border: 1px solid #CCCCCC;}QFrame#FrameImageItem:hover{border: 1px solid #FF9933;}"));
    dlg.hide();
    dlg.show();
    QCOMPARE(started.count(), 2);
}

void TstManualSnap::formatDecidesTheSavedFile()
{
    ManualSnap dlg(1, nullptr);
    QVERIFY(dlg.GetForm()->JPEGbutton->isChecked());
    AddCaptures(dlg, 2);
    ManualSnapItem* first = dlg.Items()[0];
    QCOMPARE(first->PicFormat(), 1);
    QVERIFY(first->CurrentPath().endsWith("cam_0.jpg"));
    QVERIFY(QFileInfo(first->JpegPath()).isFile());
    QCOMPARE(QImage(first->JpegPath()).size(), QSize(64, 48));
    dlg.GetForm()->BMPbutton->setChecked(true);
    QCOMPARE(first->PicFormat(), 0);
    QVERIFY(first->CurrentPath().endsWith("cam_0.bmp"));
    dlg.GetForm()->SelectAllcheckBox->setChecked(true);
    dlg.on_btnsaveselected_clicked();
    QCOMPARE(Files(m_target), (QStringList{"cam_0.bmp", "cam_1.bmp"}));
    dlg.GetForm()->JPEGbutton->setChecked(true);
    QTest::mouseClick(first->GetForm()->btnsave, Qt::LeftButton);
    QCOMPARE(Files(m_target), (QStringList{"cam_0.bmp", "cam_0.jpg", "cam_1.bmp"}));
    // Each save names what it wrote: the count and the folder, or the file; with the link.
    m_notices->Settle(2);
    QCOMPARE(m_notices->texts, (QStringList{Saved(Count(2), m_target),
                                   Saved(QCoreApplication::translate("ManualSnapItem", "Picture saved."), QDir(m_target).filePath("cam_0.jpg"))}));
    QCOMPARE(m_notices->types, (QList<int>{2, 2}));
    ManualSnap bmp(0, nullptr);
    QVERIFY(bmp.GetForm()->BMPbutton->isChecked());
    AddCaptures(bmp, 1);
    QCOMPARE(bmp.Items()[0]->PicFormat(), 0);
}

void TstManualSnap::saveSelectedNeverOverwrites()
{
    ManualSnap dlg(1, nullptr);
    AddCaptures(dlg, 3);
    dlg.Items()[1]->CheckBox()->setChecked(true);
    dlg.on_btnsaveselected_clicked();
    QCOMPARE(Files(m_target), QStringList{"cam_1.jpg"});
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{Saved(Count(1), m_target)});
    // The same picture again: the first copy stays, and the count says none was written.
    m_notices->texts.clear();
    QFile marker(QDir(m_target).filePath("cam_1.jpg"));
    QVERIFY(marker.open(QIODevice::WriteOnly));
    marker.write("kept");
    marker.close();
    dlg.on_btnsaveselected_clicked();
    QVERIFY(marker.open(QIODevice::ReadOnly));
    QCOMPARE(marker.readAll(), QByteArray("kept"));
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{Saved(QCoreApplication::translate("ManualSnap", "%1 of %2 picture(s) saved.").arg(0).arg(1), m_target)});
    QCOMPARE(m_notices->types.last(), 1);  // nothing written, no folder to open
    // No folder chosen: nothing saved.
    ManualSnapItem::SetFolderChooser([](QWidget*, const QString&, const QString&) { return QString(); });
    dlg.Items()[0]->CheckBox()->setChecked(true);
    dlg.on_btnsaveselected_clicked();
    QCOMPARE(Files(m_target), QStringList{"cam_1.jpg"});
    // A missing folder is only logged.
    QVERIFY(!dlg.Items()[0]->SavePic(m_dir->filePath("none")));
    QVERIFY(TestSite::Logged(4, QString("File [%1] not exist").arg(m_dir->filePath("none"))));
}

// Two of three tiles ticked and "Save Selected" clicked in the dialog: the notice on
// screen says how many were saved and where, with the link to the folder.
void TstManualSnap::saveSelectedNamesFolderAndCount()
{
    ManualSnap dlg(1, nullptr);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    AddCaptures(dlg, 3);
    Tick(dlg.Items()[0]->CheckBox());
    Tick(dlg.Items()[2]->CheckBox());
    QVERIFY(dlg.Items()[0]->CheckBox()->isChecked() && dlg.Items()[2]->CheckBox()->isChecked());
    QTest::mouseClick(dlg.GetForm()->btnsaveselected, Qt::LeftButton);
    QCOMPARE(Files(m_target), (QStringList{"cam_0.jpg", "cam_2.jpg"}));
    PopInfo* pop = PopInfo::GetInstance();
    QTRY_VERIFY_WITH_TIMEOUT(pop->isVisible(), kServiceWaitMs);
    QCOMPARE(NoticeOnScreen(), Saved(Count(2), m_target));
    QVERIFY(WaitPainted(pop));
    const QImage shot = ShootScreen(pop, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("manual_snapshot_saved"));
    QCOMPARE(MissingText(shot, pop, {QCoreApplication::translate("PopInfo", "Open Folder")}), QString());
    dlg.reject();
}

void TstManualSnap::saveRefusesCaptureFolderAndReportsFailure()
{
    ManualSnap dlg(0, nullptr);
    AddCaptures(dlg, 2);
    dlg.GetForm()->SelectAllcheckBox->setChecked(true);
    // The folder holding the captures is refused, by Save Selected and by a tile's Save.
    m_target = m_captures;
    const QStringList before = Files(m_captures);
    dlg.on_btnsaveselected_clicked();
    QTest::mouseClick(dlg.Items()[0]->GetForm()->btnsave, Qt::LeftButton);
    QCOMPARE(Files(m_captures), before);
    m_notices->Settle();
    const QString refused
        = QCoreApplication::translate("ManualSnap", "The pictures cannot be saved into the folder that holds the captures.");
    QCOMPARE(m_notices->texts, (QStringList{refused, refused}));

    // A copy that fails for another reason (here the picture is gone) names the file.
    m_notices->texts.clear();
    m_target = m_dir->filePath("kept");
    QVERIFY(QFile::remove(dlg.Items()[0]->CurrentPath()));
    QVERIFY(!dlg.Items()[0]->SavePic(m_target));
    m_notices->Settle();
    QCOMPARE(m_notices->texts, QStringList{QCoreApplication::translate("ManualSnapItem", "Failed to save %1.").arg(QDir(m_target).filePath("cam_0.bmp"))});
    QVERIFY(dlg.Items()[1]->SavePic(m_target));
    m_notices->Settle();
    QCOMPARE(m_notices->texts.size(), 1);
}

void TstManualSnap::copyMarksAndClipboard()
{
    ManualSnap dlg(1, nullptr);
    AddCaptures(dlg, 1);
    ManualSnapItem* tile = dlg.Items()[0];
    QApplication::clipboard()->clear();
    QTest::mouseClick(tile->GetForm()->btncopy, Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->image().size(), QSize(64, 48));
    QCOMPARE(int(SimControl::CallsOf("SetImageMarks").size()), 0);
    // Marks reach the JPEG once per save or copy.
    tile->SetPicMarks("gate");
    QTest::mouseClick(tile->GetForm()->btncopy, Qt::LeftButton);
    QCOMPARE(int(SimControl::CallsOf("SetImageMarks").size()), 1);
    QVERIFY(tile->SavePic(m_target));
    QCOMPARE(int(SimControl::CallsOf("SetImageMarks").size()), 2);
    tile->SetPicFormat(0);
    QVERIFY(QFile::remove(QDir(m_target).filePath("cam_0.jpg")));
    QVERIFY(tile->SavePic(m_target));
    QCOMPARE(int(SimControl::CallsOf("SetImageMarks").size()), 2);
}

void TstManualSnap::closingDeletesCaptures()
{
    QFile::remove(m_dir->filePath("kept/x"));
    {
        ManualSnap dlg(1, nullptr);
        AddCaptures(dlg, 4);
        QCOMPARE(Files(m_captures).size(), 8); // captures and their JPEG copies
        dlg.GetForm()->SelectAllcheckBox->setChecked(true);
        dlg.on_btnsaveselected_clicked();
        dlg.show();
        dlg.reject();
    }
    QVERIFY(!QFileInfo::exists(m_captures));
    QCOMPARE(Files(m_target).size(), 4);
    // A folder with other files stays.
    QVERIFY(QDir().mkpath(m_captures));
    QFile other(QDir(m_captures).filePath("other.txt"));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.close();
    {
        ManualSnap dlg(1, nullptr);
        AddCaptures(dlg, 1);
        dlg.reject();
    }
    QCOMPARE(Files(m_captures), QStringList{"other.txt"});
}

void TstManualSnap::screenshots()
{
    const QString folder = QStringLiteral(HALVERN_SCREENSHOT_DIR);
    QDir().mkpath(folder);
    {
        ManualSnap dlg(1, nullptr);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        // A capture named as the panes name theirs, wider than its tile.
        QString named = Capture(m_captures, "NVR-A-CH01_20261219172035", Qt::darkCyan);
        dlg.OnGetSnapItem(named);
        AddCaptures(dlg, 3);
        dlg.Items()[1]->CheckBox()->setChecked(true);
        QTest::qWait(100);
        QVERIFY(HasContent(ShootScreen(&dlg, folder, "manual_snapshot")));
        // The long name elided in its middle, whole in its tool tip; short names as they are.
        QLabel* name = dlg.Items()[0]->GetForm()->labelpicname;
        QCOMPARE(name->toolTip(), QString("NVR-A-CH01_20261219172035"));
        QVERIFY2(name->text().startsWith("NVR-A") && name->text().endsWith("035") && name->text().contains(QChar(0x2026)),
            qPrintable(name->text()));
        QCOMPARE(dlg.Items()[1]->GetForm()->labelpicname->text(), QString("cam_0"));
        QCOMPARE(dlg.Items()[1]->GetForm()->labelpicname->toolTip(), QString());
        dlg.reject();
    }
    {
        ImageEnhance dlg(MakeChnId(1, 1), nullptr);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QTest::qWait(100);
        QVERIFY(HasContent(ShootScreen(&dlg, folder, "image_settings")));
    }
    {
        // The second output offline: its buttons show disabled.
        std::list<CChannelBean> outputs;
        CServiceManager::GetInstance()->GetRelatedChnList(MakeChnId(1, 1), 3, outputs);
        QVERIFY(!outputs.empty());
        QVERIFY(SimControl::SetChannelStatus(outputs.back().lId, 2005));
        AlarmOutCtrlDlg dlg(MakeChnId(1, 1), nullptr);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QTest::qWait(100);
        QVERIFY(HasContent(ShootScreen(&dlg, folder, "alarm_output_control")));
    }
}

HALVERN_TEST_MAIN(TstManualSnap)
#include "tst_manual_snap.moc"
} // namespace tst_manual_snap
