// The real program under Xvfb on a fresh demo site that logs in by itself, driven by
// pointer: the status bar's button opens "Recording Download", two channels are ticked
// in its tree, "Search" finds today's recordings and "Download" sends them by time.
// The recordings arrive in the download folder, and the task window lists both.
//
// Where a control sits is learned from the same windows built in this process with the
// program's style, style sheet and font; each place is checked against the program's
// own pixels before it is clicked.
#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "app_startup.h"
#include "device_panel.h"
#include "frame_fixture.h"
#include "frame_statue.h"
#include "multi_download_window.h"
#include "screen_shot.h"
#include "task_window.h"
#include "test_main.h"
#include "tree_model.h"
#include "tree_view_ex.h"
#include "x_drive.h"

namespace tst_program_multi_download {

namespace {

const char* kMainTitle = "Demo VMS            ";

struct Layout {
    QSize frameSize;
    QPoint downloadButton;

    QSize windowSize;
    QRect treeArea;
    QImage tree, expandedTree;
    QList<QPoint> expands, checks;
    QPoint searchButton;
    QPoint okButton;

    QRect taskButton;
    QImage taskButtonImage;
    QSize taskWindowSize;
    QRect taskTable;
    QImage emptyTaskTable;
};

QPoint CentreIn(const QWidget* widget, const QWidget* window)
{
    return widget->mapTo(window, widget->rect().center());
}

// Where along its row the first click changes what state() reads: found by clicking
// here, the change left in place.
QPoint ClickPoint(TreeViewEx* view, const QModelIndex& index, const std::function<QVariant()>& state)
{
    QRect row;
    PollUntil([&] { return (row = view->visualRect(index)).isValid(); });
    // From the left edge: the branch arrow lies left of the item's own rectangle.
    for (int x = 0; x < row.left() + 80; x += 2) {
        const QPoint at(x, row.center().y());
        const QVariant before = state();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        if (state() != before)
            return at;
    }
    return QPoint(-1, -1);
}

QStringList DownloadedFiles(const QString& root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.contains(QStringLiteral("/download/")) && QFileInfo(path).size() > 0)
            files << QFileInfo(path).fileName();
    }
    return files;
}

} // namespace

class TstProgramMultiDownload : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void searchAndDownloadFromStatusBar();

private:
    void MeasureLayout(Layout& layout);

    XDrive m_x;
};

void TstProgramMultiDownload::initTestCase()
{
    QVERIFY2(m_x.IsValid(), "no X display with the XTest extension");
    QVERIFY(UseProgramLook());
}

void TstProgramMultiDownload::MeasureLayout(Layout& layout)
{
    FrameFixture fx;
    QVERIFY(fx.IsValid());
    Frame& frame = *fx.frame;
    frame.setAttribute(Qt::WA_DontShowOnScreen);
    frame.InitAfterLogin();
    frame.show();
    QTest::qWait(200);
    layout.frameSize = frame.size();
    FrameStatue* bar = frame.findChild<FrameStatue*>();
    QVERIFY(bar && bar->MultiDownloadButton()->isVisible());
    layout.downloadButton = CentreIn(bar->MultiDownloadButton(), &frame);

    MultiDownloadWindow* window = bar->GetMultiDownloadWindow();
    window->setAttribute(Qt::WA_DontShowOnScreen);
    bar->MultiDownloadButton()->click();
    QVERIFY(window->isVisible());
    QTest::qWait(200);
    layout.windowSize = window->size();
    auto* panel = window->findChild<DevicePanel*>(QStringLiteral("oGroupPanel"));
    QVERIFY(panel);
    auto* view = panel->findChild<TreeViewEx*>();
    auto* model = qobject_cast<TreeModel*>(view->model());
    QVERIFY(model);
    layout.treeArea = QRect(view->viewport()->mapTo(window, QPoint(0, 0)), view->viewport()->size());
    layout.tree = window->grab(layout.treeArea).toImage();
    // The channels' device and its groups opened from the top, then the channels ticked.
    QModelIndexList ancestors;
    for (QModelIndex up = model->FindIndex(QVariant(MakeChnId(1, 1)), 8).parent(); up.isValid(); up = up.parent())
        ancestors.prepend(up);
    QVERIFY(!ancestors.isEmpty());
    for (const QModelIndex& group : qAsConst(ancestors)) {
        if (view->isExpanded(group))
            continue;
        const QPoint at = ClickPoint(view, group, [&] { return QVariant(view->isExpanded(group)); });
        QVERIFY2(at.x() >= 0, "no place in the row opens it");
        layout.expands << view->viewport()->mapTo(window, at);
    }
    // Clicks along a row select it; the program's clicks on the arrows do not.
    view->clearSelection();
    QTest::qWait(200);
    layout.expandedTree = window->grab(layout.treeArea).toImage();
    for (CHN_ID chn : {MakeChnId(1, 1), MakeChnId(1, 2)}) {
        const QModelIndex index = model->FindIndex(QVariant(chn), 8);
        QVERIFY(index.isValid());
        const QPoint at = ClickPoint(view, index, [&] { return index.data(Qt::CheckStateRole); });
        QVERIFY2(at.x() >= 0, "no place in the row ticks the channel");
        layout.checks << view->viewport()->mapTo(window, at);
    }
    layout.searchButton = CentreIn(window->findChild<QPushButton*>(QStringLiteral("btnPublic")), window);
    layout.okButton = CentreIn(window->findChild<QPushButton*>(QStringLiteral("btnOk")), window);
    window->hide();

    // The task window with its empty download list, opened by the status bar's task button.
    QPushButton* taskButton = bar->TaskButton();
    QVERIFY(taskButton->isVisible());
    layout.taskButton = QRect(taskButton->mapTo(&frame, QPoint(0, 0)), taskButton->size());
    layout.taskButtonImage = frame.grab(layout.taskButton).toImage();
    TaskWindow* tasks = bar->GetTaskWindow();
    tasks->setAttribute(Qt::WA_DontShowOnScreen);
    taskButton->click();
    QVERIFY(tasks->isVisible());
    QTest::qWait(200);
    layout.taskWindowSize = tasks->size();
    auto* table = tasks->findChild<QAbstractItemView*>(QStringLiteral("tableView_RecDownload"));
    QVERIFY(table && table->isVisible());
    layout.taskTable = QRect(table->viewport()->mapTo(tasks, QPoint(0, 0)), table->viewport()->size());
    layout.emptyTaskTable = tasks->grab(layout.taskTable).toImage();
    tasks->hide();
}

void TstProgramMultiDownload::searchAndDownloadFromStatusBar()
{
    Layout layout;
    MeasureLayout(layout);
    if (QTest::currentTestFailed())
        return;

    QTemporaryDir home;
    const QProcessEnvironment env = ProgramEnvironment(home.path(), "xcb");
    const QString svcHome = env.value("SVCSIM_HOME");
    QVERIFY(PrepareAutoLogin(svcHome));
    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(HALVERN_CLIENT_PATH), QStringList());
    QVERIFY(program.waitForStarted(10000));
    const auto stop = qScopeGuard([&] {
        if (QTest::currentTestFailed()) {
            const QString display = qEnvironmentVariable("DISPLAY").mid(1);
            const QImage screen = GrabScreen(QGuiApplication::primaryScreen()->geometry());
            QDir().mkpath(HALVERN_ARTIFACTS_DIR);
            screen.save(QStringLiteral(HALVERN_ARTIFACTS_DIR "/program_multi_download_failed_%1.png").arg(display));
            qInfo("program output:\n%s", program.readAll().constData());
        }
        program.kill();
        program.waitForFinished(10000);
    });

    const XTopLevel main = m_x.WaitForWindow(
        [&](const XTopLevel& w) { return w.name == kMainTitle && w.geometry.size() == layout.frameSize; });
    QVERIFY2(main.id, "no main window of the expected size");
    m_x.Click(main.geometry.topLeft() + layout.downloadButton);

    const QString title = QCoreApplication::translate("MultiDownloadWindow", "Recording Download");
    const XTopLevel window = m_x.WaitForWindow(
        [&](const XTopLevel& w) { return w.name == title && w.geometry.size() == layout.windowSize; });
    QVERIFY2(window.id, "no download window of the expected size");
    const QPoint origin = window.geometry.topLeft();
    // The program's tree as drawn here: else the places learned here are not its own.
    const QRect treeArea = layout.treeArea.translated(origin);
    QVERIFY2(PollUntil([&] { return ShareDiffering(GrabScreen(treeArea), layout.tree, 2) < 0.02; }),
        "the program lays its channel tree out otherwise");

    for (const QPoint& expand : qAsConst(layout.expands)) {
        const QImage before = GrabScreen(treeArea);
        m_x.Click(origin + expand);
        QVERIFY2(PollUntil([&] { return GrabScreen(treeArea) != before; }), "a click opened nothing");
    }
    QVERIFY2(PollUntil([&] { return ShareDiffering(GrabScreen(treeArea), layout.expandedTree, 2) < 0.02; }),
        "the program opens its channel tree otherwise");
    for (const QPoint& check : qAsConst(layout.checks)) {
        const QImage before = GrabScreen(treeArea);
        m_x.Click(origin + check);
        QVERIFY2(PollUntil([&] { return GrabScreen(treeArea) != before; }), "a click ticked no channel");
    }
    // Today's recordings of both channels fill the By Time page.
    const QRect results(QPoint(layout.treeArea.right() + 30, layout.treeArea.top()),
        QSize(layout.windowSize.width() - layout.treeArea.right() - 60, layout.treeArea.height()));
    const QImage empty = SettledGrab(results.translated(origin));
    m_x.Click(origin + layout.searchButton);
    QVERIFY2(PollUntil([&] { return ShareDiffering(GrabScreen(results.translated(origin)), empty, 2) > 0.01; }),
        "the search showed no recordings");
    const QImage shot = SettledGrab(window.geometry);
    QDir().mkpath(HALVERN_ARTIFACTS_DIR);
    QVERIFY(shot.save(HALVERN_ARTIFACTS_DIR "/program_multi_download.png"));
    QVERIFY(HasContent(shot));

    m_x.Click(origin + layout.okButton);
    QVERIFY2(PollUntil([&] {
        for (const XTopLevel& w : m_x.Windows())
            if (w.id == window.id)
                return false;
        return true;
    }),
        "the download window stays");
    // Both recordings arrive in the download folder.
    QStringList files;
    QVERIFY2(PollUntil([&] { return (files = DownloadedFiles(svcHome)).size() == 2; }),
        qPrintable(files.join(QLatin1Char(' '))));
    files.sort();
    QVERIFY2(files.at(0).startsWith(QStringLiteral("NVR-A-CH01_")), qPrintable(files.at(0)));
    QVERIFY2(files.at(1).startsWith(QStringLiteral("NVR-A-CH02_")), qPrintable(files.at(1)));

    // The program followed the task reports: once nothing is left to download its task
    // button is back, and the task window lists both downloads.
    const QRect taskButton = layout.taskButton.translated(main.geometry.topLeft());
    QVERIFY2(PollUntil([&] { return ShareDiffering(GrabScreen(taskButton), layout.taskButtonImage, 1) < 0.05; }),
        "the task button does not come back");
    m_x.Click(taskButton.center());
    const QString taskTitle = QCoreApplication::translate("TaskWindow", "Task Management");
    const XTopLevel tasks = m_x.WaitForWindow(
        [&](const XTopLevel& w) { return w.name == taskTitle && w.geometry.size() == layout.taskWindowSize; });
    QVERIFY2(tasks.id, "no task window of the expected size");
    const QRect taskTable = layout.taskTable.translated(tasks.geometry.topLeft());
    QVERIFY2(PollUntil([&] { return ShareDiffering(GrabScreen(taskTable), layout.emptyTaskTable, 2) > 0.02; }),
        "the task window lists no download");
    const QImage taskShot = SettledGrab(tasks.geometry);
    QVERIFY(taskShot.save(HALVERN_ARTIFACTS_DIR "/program_task_window.png"));
    QCOMPARE(program.state(), QProcess::Running);
}

HALVERN_TEST_MAIN(TstProgramMultiDownload)
#include "tst_program_multi_download.moc"
} // namespace tst_program_multi_download
