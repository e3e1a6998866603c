// The member import dialog with failed rows, the monitoring task editor and the task
// list over the demo site on a real X server with the shipped style sheet, kept as PNGs.
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QtTest>

#include "face_config_chn_panel.h"
#include "face_config_dlg.h"
#include "face_config_form.h"
#include "face_import_dlg.h"
#include "face_lib_form.h"
#include "face_lib_member_dlg.h"
#include "face_pictures.h"
#include "import_background.h"
#include "notices.h"
#include "pop_info.h"
#include "screen_shot.h"
#include "shot_checks.h"
#include "test_main.h"
#include "test_site.h"
#include "tree_item.h"
#include "tree_model.h"
#include "tree_view_ex.h"

namespace tst_face_task_screens {

namespace {

// The template's header in the language the test runs in.
QString Header()
{
    // Nine names, matching the nine comma-separated cells of the complete rows written by the
    // tests below.
    QStringList cols;
    for (int col = 0; col < 9; ++col)
        cols << FaceLibForm::GetTemplateColName(col);
    return cols.join(QLatin1Char(','));
}

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// Relies on the login made in initTestCase(). An empty list gives -1 rather than a call to front()
// on an empty container.
int FirstLibId()
{
    std::list<CFaceLibInfo> libs;
    Svc()->FaceGetLib(0, libs);
    return libs.empty() ? -1 : int(libs.front().lId);
}

// Shows the import dialog, uploads the file and waits until the import has ended and its
// one notice has come.
void RunImport(FaceImportDlg& dlg, const QString& path)
{
    // Created before the dialog is shown so that it exists for the whole import. Settle(1) comes
    // last, once the dialog is idle. A failed QVERIFY here leaves this helper alone, which is why
    // callers test currentTestFailed() before they look at the table.
    Notices notices;
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    dlg.findChild<QLineEdit*>(QStringLiteral("Edit"))->setText(path);
    dlg.findChild<QPushButton*>(QStringLiteral("btnUpload"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(dlg.IsIdle(), kServiceWaitMs);
    notices.Settle(1);
}

} // namespace

// One logged-in site serves all the tests, which Qt Test runs in the order declared, so members
// imported by one test are still there for the next. Counts therefore have to be taken as
// differences, and the eighth cell uses a separate series in each file (A, L, Q, BL, W). The
// import tests write a CSV into a temporary folder, run the dialog on it and read the failed rows
// from its table, where column 6 holds the reason.
class TstFaceTaskScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Runs once after the last test, unlike a cleanup() slot, which would delete the site after
    // the first.
    void cleanupTestCase() { delete m_site; }
    void importDialog();
    void importDialogLongLine();
    void importDialogStrayQuote();
    void importDialogBlankLines();
    void importDialogUtf16();
    void taskEditor();
    void taskList();

private:
    TestSite* m_site = nullptr;
};

void TstFaceTaskScreens::initTestCase()
{
    // The style sheet is applied before any dialog exists, so sizes and screenshots are taken with
    // it in force. mkpath() also succeeds when the folder is already there.
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir().mkpath(QStringLiteral(HALVERN_SCREENSHOT_DIR)));
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstFaceTaskScreens::importDialog()
{
    // The folder is removed with this object. It is declared before the dialog and so outlives it,
    // keeping the photo and the list in place while the dialog exists.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString photo = dir.filePath(QStringLiteral("a.png"));
    {
        // The inner block closes the file, so its bytes are on disk before the import opens it.
        // The other files in these tests are written the same way.
        QFile file(photo);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(PngBytes(Filled(64, 80, Qt::darkCyan)));
    }
    const QString path = dir.filePath(QStringLiteral("members.csv"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Four rows, three of which must fail. Ann's is complete; Bob's eighth cell is empty, Dee
        // names a photo that is never written, and Fay repeats Ann's A100.
        const QStringList rows = {Header(),
            QStringLiteral("Ann Lee,1,1990/1/2,CN,Guangdong,Shenzhen,0,A100,%1").arg(photo),
            QStringLiteral("Bob Ray,0,1980/3/4,CN,Zhejiang,Hangzhou,1,,%1").arg(photo),
            QStringLiteral("Dee Fox,1,2000/7/8,FR,IDF,Paris,0,D400,%1").arg(dir.filePath("missing.png")),
            QStringLiteral("Fay Kim,1,2002/2/2,JP,Kanto,Tokyo,2,A100,%1").arg(photo)};
        file.write((rows.join(QLatin1Char('\n')) + QLatin1Char('\n')).toLocal8Bit());
    }
    FaceImportDlg dlg(FirstLibId(), nullptr);
    RunImport(dlg, path);
    // RunImport() cannot end this function by itself, so a failed import is caught here before the
    // table is read.
    if (QTest::currentTestFailed())
        return;
    auto* table = dlg.findChild<QTableView*>(QStringLiteral("tableWidget"));
    QCOMPARE(table->model()->rowCount(), 3);
    const QImage shot = ShootScreen(&dlg, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("face_import_dialog"));
    QVERIFY(HasContent(shot));
    QCOMPARE(FirstBlankButton(&dlg), QString());
    // The form's size, wider only where the note and its link need more in the font.
    QCOMPARE(dlg.size(), QSize(qMax(839, dlg.minimumSizeHint().width()), 635));
    // The failed rows sit inside the table's visible part, each with its reason.
    for (int row = 0; row < 3; ++row) {
        const QModelIndex reason = table->model()->index(row, 6);
        QVERIFY(!reason.data().toString().isEmpty());
        // A row whose lower edge is past the viewport would need scrolling and would be missing
        // from the screenshot.
        QVERIFY(table->visualRect(reason).bottom() < table->viewport()->height());
    }
    // isHidden() asks about the frame's own state. A test for not being visible would also pass if
    // just a parent were hidden.
    QVERIFY(dlg.findChild<QFrame*>(QStringLiteral("oProgress"))->isHidden());
}

// One line of 20 MB: its row fails at once, its cells cut short.
void TstFaceTaskScreens::importDialogLongLine()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("long.csv"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write((Header() + QLatin1Char('\n')).toLocal8Bit());
        file.write("Long Line ");
        // 1 << 20 is 1,048,576 bytes, and twenty writes make 20,971,520. Writing in chunks spares
        // the test a single 20 MB buffer.
        const QByteArray chunk(1 << 20, 'w');
        for (int n = 0; n < 20; ++n)
            QVERIFY(file.write(chunk) == chunk.size());
        // The long text has no comma, so it is all one first cell, and the line still has its nine
        // cells. The length is thus not mixed with a wrong cell count.
        file.write(",1,1990/1/2,CN,Guangdong,Shenzhen,0,L1,none.png\n");
    }
    FaceImportDlg dlg(FirstLibId(), nullptr);
    RunImport(dlg, path);
    if (QTest::currentTestFailed())
        return;
    auto* table = dlg.findChild<QTableView*>(QStringLiteral("tableWidget"));
    QCOMPARE(table->model()->rowCount(), 1);
    const QImage shot
        = ShootScreen(&dlg, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("face_import_dialog_long_line"));
    QVERIFY(HasContent(shot));
    // The cell may be shortened but must keep its beginning, so that the user can find the row in
    // the file.
    QVERIFY(table->model()->index(0, 0).data().toString().startsWith(QStringLiteral("Long Line www")));
    QVERIFY(!table->model()->index(0, 6).data().toString().isEmpty());
}

// 1,000 rows, the third a name with a quote in it and the last opening a quote that never
// closes: 999 members imported, the last row listed with its reason.
void TstFaceTaskScreens::importDialogStrayQuote()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    {
        // The photo lies beside the list and the rows name it just a.png, so the 999 imports also
        // show that a relative path is resolved from the list's folder.
        QFile file(dir.filePath(QStringLiteral("a.png")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(PngBytes(Filled(64, 80, Qt::darkCyan)));
    }
    const QString path = dir.filePath(QStringLiteral("members.csv"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QByteArray text = (Header() + QLatin1Char('\n')).toLocal8Bit();
        for (int n = 0; n < 1000; ++n) {
            // At n = 2 the quote is inside an unquoted cell and counts as plain text. At n = 999
            // it opens the cell and is never closed. It has to be the last row, so that no valid
            // rows follow the open quote.
            const QString name = n == 2 ? QStringLiteral("Sean O\"Brien")
                : n == 999 ? QStringLiteral("\"Zoe Quote") : QStringLiteral("Member %1").arg(n);
            // The name is inserted first and the number second, so a name containing %2 would be
            // altered by the second arg(). The number makes the eighth cell differ from row to
            // row, Q0 to Q999.
            text += QStringLiteral("%1,0,1990/1/2,CN,Guangdong,Shenzhen,0,Q%2,a.png\n").arg(name).arg(n).toLocal8Bit();
        }
        QCOMPARE(file.write(text), qint64(text.size()));
    }
    // Kept in a variable so that both counts and the import use the same library.
    const int lib = FirstLibId();
    // Asks for a page of one member because just the total is wanted. The total starts at -1,
    // which no real count can be.
    const auto members = [lib] {
        CFaceMemberQueryCond cond;
        cond.nPageSize = 1;
        int total = -1;
        std::list<CFaceInfo> page;
        Svc()->FaceQueryLib(lib, cond, total, page);
        return total;
    };
    const int before = members();
    FaceImportDlg dlg(lib, nullptr);
    RunImport(dlg, path);
    if (QTest::currentTestFailed())
        return;
    // A difference, because the library may already hold members, among them those of the earlier
    // tests.
    QCOMPARE(members() - before, 999);
    auto* table = dlg.findChild<QTableView*>(QStringLiteral("tableWidget"));
    QCOMPARE(table->model()->rowCount(), 1);
    // The open quote takes the following commas into the cell, so the first cell shows the name
    // together with the rest of the line, without the quote itself.
    QVERIFY(table->model()->index(0, 0).data().toString().startsWith(QStringLiteral("Zoe Quote,0,1990/1/2")));
    // The expected text goes through the same tr() context as the dialog's, so the comparison
    // holds in whichever language the test runs.
    QCOMPARE(table->model()->index(0, 6).data().toString(), ImportBackground::tr("The row has a quote that is not closed."));
    const QImage shot
        = ShootScreen(&dlg, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("face_import_dialog_stray_quote"));
    QVERIFY(HasContent(shot));
}

// Members between blank lines and runs of CR, a short row and a name holding NUL: the two
// members imported, the other rows listed with their own reasons, no row for a blank line.
void TstFaceTaskScreens::importDialogBlankLines()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    {
        QFile file(dir.filePath(QStringLiteral("a.png")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(PngBytes(Filled(64, 80, Qt::darkCyan)));
    }
    const QString path = dir.filePath(QStringLiteral("blank_lines.csv"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QByteArray text = (Header() + QLatin1Char('\n')).toUtf8();
        // Mixes the line endings on purpose: bare LF, runs of bare CR, and CRLF after the first
        // member. Read wrongly, a CR would show up as an extra failed row or stick to the photo
        // name.
        text += "\n\n\r\r\rAnn Blank,0,1990/1/2,CN,Guangdong,Shenzhen,0,BL1,a.png\r\n\n\n";
        // 3000 more blank lines, enough to make a row listed for each of them impossible to
        // overlook.
        text += QByteArray(3000, '\n');
        text += "Alice Short,1\n\r\r";
        // A NUL inside one literal would end the text when it is converted to a QByteArray, so the
        // name is joined from pieces with the NUL added as a single char.
        text += QByteArray("Ann") + '\0' + "Lee,0,1990/1/2,CN,Guangdong,Shenzhen,0,BL2,a.png\n";
        text += "Bob Blank,0,1990/1/2,CN,Guangdong,Shenzhen,0,BL3,a.png\n\n\n";
        QCOMPARE(file.write(text), qint64(text.size()));
    }
    FaceImportDlg dlg(FirstLibId(), nullptr);
    RunImport(dlg, path);
    if (QTest::currentTestFailed())
        return;
    auto* table = dlg.findChild<QTableView*>(QStringLiteral("tableWidget"));
    // Of four rows with content, Ann Blank and Bob Blank are imported. The short row and the NUL
    // row are left, listed in file order.
    QCOMPARE(table->model()->rowCount(), 2);
    QCOMPARE(table->model()->index(0, 0).data().toString(), QStringLiteral("Alice Short"));
    // The short row has cells 0 and 1, so the first column without a cell is number 2, and that is
    // the one the reason names.
    QCOMPARE(table->model()->index(0, 6).data().toString(),
        ImportBackground::tr("The row has no cell for the column \"%1\".").arg(FaceLibForm::GetTemplateColName(2)));
    QCOMPARE(table->model()->index(1, 6).data().toString(),
        FaceLibMemberDlg::tr("The name holds a control character; please remove it."));
    const QImage shot
        = ShootScreen(&dlg, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("face_import_dialog_blank_lines"));
    QVERIFY(HasContent(shot));
    QCOMPARE(MissingText(shot, &dlg, {QStringLiteral("Alice Short")}), QString());
}

// A file saved as UTF-16: refused once with its reason, shown in the notice over the
// dialog; no row.
void TstFaceTaskScreens::importDialogUtf16()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("utf16.csv"));
    {
        const QString text = Header() + QStringLiteral("\nAnn Wide,0,1990/1/2,CN,Guangdong,Shenzhen,0,W1,a.png\n");
        // The byte order mark for little-endian UTF-16, with its length given explicitly. Each
        // character follows low byte first: A, 0x0041, becomes 41 00.
        QByteArray bytes("\xff\xfe", 2);
        for (const QChar c : text) {
            bytes += char(c.unicode() & 0xff);
            bytes += char(c.unicode() >> 8);
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
    }
    // Parent of the dialog and main frame of the notice. Declared before the dialog, it is
    // destroyed after it; the other way round it would delete a dialog that lives on the stack.
    QWidget frame;
    frame.resize(1600, 900);
    frame.show();
    // The notice window is a singleton that may be left from an earlier test. Releasing it first
    // gives a new one tied to this frame, and it is released again at the end, before the frame
    // goes out of scope.
    PopInfo::ReleaseInstance();
    PopInfo* pop = PopInfo::GetInstance();
    pop->SetMainFrame(&frame, 1920);
    FaceImportDlg dlg(FirstLibId(), &frame);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    dlg.findChild<QLineEdit*>(QStringLiteral("Edit"))->setText(path);
    dlg.findChild<QPushButton*>(QStringLiteral("btnUpload"))->click();
    // RunImport() is not used here because the test inspects the real notice window. The import is
    // waited for first, then the notice, then its painting, so that the grab below does not catch
    // an empty window.
    QTRY_VERIFY_WITH_TIMEOUT(dlg.IsIdle(), kServiceWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(pop->isVisible(), kServiceWaitMs);
    QVERIFY(WaitPainted(pop));
    // Gathers the text of all the labels, so the test does not depend on which one carries the
    // reason, and a failure prints everything that was shown.
    QStringList shown;
    for (const QLabel* label : pop->findChildren<QLabel*>())
        shown << label->text();
    const QString reason
        = ImportBackground::tr("The file is saved as UTF-16 text; please save it as UTF-8 and import it again.");
    QVERIFY2(shown.contains(reason), qPrintable(shown.join('|')));
    QCOMPARE(dlg.findChild<QTableView*>(QStringLiteral("tableWidget"))->model()->rowCount(), 0);
    // Grabs the whole screen, since the notice is a window of its own and a picture of the dialog
    // alone could leave it out.
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    QVERIFY(HasContent(screen));
    // Keeps the pictures of different languages apart: a ShotLanguage() of "DE" would save
    // face_import_dialog_utf16_de.png, an empty one adds nothing.
    const QString suffix = ShotLanguage().isEmpty() ? QString() : QLatin1Char('_') + ShotLanguage().toLower();
    QVERIFY(screen.save(QStringLiteral(HALVERN_SCREENSHOT_DIR "/face_import_dialog_utf16%1.png").arg(suffix)));
    pop->on_btnClose_clicked();
    PopInfo::ReleaseInstance();
}

void TstFaceTaskScreens::taskEditor()
{
    std::list<CFaceTaskInfo> tasks;
    Svc()->FaceGetTaskList(0, tasks);
    // front() is used from here on, so an empty task list has to end the test first. The first
    // task must also have at least one channel.
    QVERIFY(!tasks.empty());
    FaceConfigDlg dlg(int(tasks.front().lId), 0, nullptr);
    QVERIFY(dlg.IsReady());
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    auto* tree = dlg.findChild<TreeViewEx*>();
    // Opens all the branches so that the channel's row can be scrolled to and appears in the
    // screenshot.
    tree->expandAll();
    // The task's channels, checked and marked as used.
    auto* model = qobject_cast<TreeModel*>(tree->model());
    const QModelIndex used = model->FindIndex(QVariant(qlonglong(tasks.front().lstChnId.front())), TREE_NODE_CHN_VIDEO);
    // An invalid index carries a null internal pointer, so this check has to come before the cast
    // below.
    QVERIFY(used.isValid());
    QVERIFY(static_cast<TreeItem*>(used.internalPointer())->marks.contains(QStringLiteral(":/pic/status/monitor_sign.png")));
    QCOMPARE(used.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    tree->scrollTo(used, QAbstractItemView::PositionAtTop);
    const QImage shot = ShootScreen(&dlg, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("face_task_editor"));
    QVERIFY(HasContent(shot));
    QCOMPARE(FirstBlankButton(&dlg), QString());
    // The second percent sign is followed by no digit, so arg() leaves it alone: a threshold of 80
    // gives "80%".
    QCOMPARE(dlg.findChild<QLabel*>(QStringLiteral("Percentage"))->text(),
        QStringLiteral("%1%").arg(tasks.front().nThreshold));
    // The three marks sit left of the first three labels.
    const QList<QPushButton*> stars = dlg.findChildren<QPushButton*>(QStringLiteral("Star"));
    // Three buttons share the object name Star, so they are fetched as a list. The count is
    // checked because the loop would pass on an empty one.
    QCOMPARE(stars.size(), 3);
    for (QPushButton* star : stars) {
        QVERIFY(star->isVisible());
        QCOMPARE(star->size(), QSize(16, 16));
    }
}

void TstFaceTaskScreens::taskList()
{
    FaceConfigForm form;
    form.resize(1400, 420);  // the table's columns take 1080 pixels
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Called directly, with the form already shown; the table is looked up and read after it.
    form.OnCurrentChanged(0);
    auto* table = form.findChild<QTableWidget*>(QStringLiteral("tableWidget"));
    // An empty table would let the loop over the rows pass without checking anything.
    QVERIFY(table->rowCount() > 0);
    const QImage shot = ShootScreen(&form, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("face_task_list"));
    QVERIFY(HasContent(shot));
    QCOMPARE(FirstBlankButton(&form), QString());
    // Each row's three buttons are 24 pixels square and lie inside the operation cell.
    for (int row = 0; row < table->rowCount(); ++row) {
        QWidget* cell = table->cellWidget(row, 6);
        // Both rectangles are in viewport coordinates. The operation cell of the last row must fit
        // as well, so with more tasks the form's height of 420 may have to grow.
        QVERIFY(table->viewport()->rect().contains(cell->geometry()));
        const QList<QPushButton*> buttons = cell->findChildren<QPushButton*>();
        QCOMPARE(buttons.size(), 3);
        for (QPushButton* button : buttons) {
            QVERIFY2(button->size() == QSize(24, 24), qPrintable(button->objectName()));
            // A button's geometry is relative to its parent, so this comparison holds as long as
            // the buttons are direct children of the cell widget.
            QVERIFY(cell->rect().contains(button->geometry()));
        }
    }
}

HALVERN_TEST_MAIN(TstFaceTaskScreens)
#include "tst_face_task_screens.moc"
} // namespace tst_face_task_screens
