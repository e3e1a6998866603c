// The playback right panel, the picture list beside the picture viewer and the column
// recording-file tree under a real X server with the shipped style sheet, kept as PNGs.
#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyleFactory>
#include <QtTest>
#include <memory>

#include "file_tree_model.h"
#include "file_tree_view_ex.h"
#include "pictures_fixture.h"
#include "playback_file_view.h"
#include "playback_right_panel.h"
#include "screen_shot.h"
#include "test_main.h"
#include "tree_view_ex.h"

namespace tst_playback_pictures_screens {

using namespace pictures;

namespace {
// Whether an image holds more than a couple of colours.
bool Busy(const QImage& image)
{
    // Only every second pixel in each direction is sampled, which is enough to tell a drawn window
    // from a blank one. The test passes from nine distinct colours up, and an image with no pixels
    // gives none and so fails.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    }
    return colours.size() > 8;
}
} // namespace

// Every row builds its own window, but all rows share the one site made in initTestCase.
class TstPlaybackPicturesScreens : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void shots_data();
    void shots();

private:
    TestSite* m_site = nullptr;
};

void TstPlaybackPicturesScreens::initTestCase()
{
    lists::FixZone();
    // Fusion is drawn by Qt itself, so the pictures do not depend on the desktop's native style.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QVERIFY(ApplyShippedStyleSheet());
    // mkpath also succeeds when the directory is already there, so repeated runs pass.
    QVERIFY(QDir().mkpath(QStringLiteral(HALVERN_SCREENSHOT_DIR)));
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    // Noon of the day after kDay puts the whole searched day in the past.
    SimControl::SetNow(At(kDay.addDays(1), 12));
}

void TstPlaybackPicturesScreens::cleanupTestCase()
{
    // Qt Test calls this even when initTestCase failed early; the pointer is then still null, and
    // deleting null does nothing.
    delete m_site;
}

void TstPlaybackPicturesScreens::shots_data()
{
    // The name both selects the branch in shots() and becomes the PNG's file name. A name other
    // than the first two falls into the tree branch, so a new row needs its own branch.
    QTest::addColumn<QString>("name");
    QTest::newRow("panel") << "playback_right_panel";
    QTest::newRow("pictures") << "playback_pictures";
    QTest::newRow("column tree") << "playback_column_file_tree";
}

void TstPlaybackPicturesScreens::shots()
{
    QFETCH(QString, name);
    CServiceManager* svc = CServiceManager::GetInstance();
    std::unique_ptr<QWidget> window;
    if (name == "playback_right_panel") {
        auto* panel = new PlaybackRightPanel;
        window.reset(panel);
        QMap<RECORD_SRC_E, RECORD_LIST> day;
        // operator[] creates the empty list for the centre source, and the search fills it in
        // place; 0 is its success result.
        QCOMPARE(svc->AvSearchRecord(kNvr, 1, 18, At(kDay, 0), At(kDay, 23, 59, 59), day[RECORD_SRC_CENTER]), 0);
        panel->FileView()->SetDayRecords(kNvr, kDay, &day);
        panel->FileView()->View()->expandAll();
        panel->resize(326, 700);
    } else if (name == "playback_pictures") {
        // The page's picture mode: the viewer in place of the panes, the panel beside it.
        window.reset(new QWidget);
        auto* layout = new QHBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        auto* viewer = new CShowPictureWidget;
        auto* panel = new PlaybackRightPanel;
        // The stretch gives the viewer all the width the panel leaves: 900 less the fixed 326 is
        // 574 pixels. The layout also makes both widgets children of the window, which then
        // deletes them.
        layout->addWidget(viewer, 1);
        layout->addWidget(panel);
        panel->SetSearchType(2001);
        Wire(panel->PictureView(), viewer);
        Show(panel->PictureView(), viewer, Search({kNvr, kPtz}));
        panel->PictureView()->View()->expandAll();
        viewer->PicturePreview(kNvr, 2); // the picture under a non-ASCII name
        panel->PictureView()->PictureChanged(kNvr, 2);
        panel->setFixedWidth(326);
        window->resize(900, 600);
    } else {
        auto* view = new FileTreeViewEx;
        window.reset(view);
        auto* model = new FileTreeModel(view, view);
        RECORD_LIST records;
        QCOMPARE(svc->AvSearchRecord(kNvr, 1, 18, At(kDay, 0), At(kDay, 23, 59, 59), records), 0);
        FileTreeItem group;
        group.bean.nGroup = 1;
        group.bean.strName = QStringLiteral("Channel 1");
        // The record rows hang under the pointer AddItem returns, not under the address of the
        // local group.
        FileTreeItem* top = model->AddItem(&group);
        for (const CRecordBean& rec : records) {
            FileTreeItem item;
            item.bean.record = rec;
            item.bean.nDownload = 1;
            model->AddItem(&item, top);
        }
        // The model has to be set before the calls below: expanding, column widths and the current
        // index all need rows and columns that exist.
        view->setModel(model);
        // The second record is taken as the playing one, so the search must yield at least two.
        CRecordBean playing = *std::next(records.begin());
        model->SetCurrentRecord(playing);
        view->expandAll();
        view->setColumnWidth(0, 300);
        view->setColumnWidth(1, 120);
        view->setColumnWidth(2, 150);
        // Row 2 under the group is the third record, so the selected row and the playing one
        // differ and the picture shows both looks.
        view->setCurrentIndex(model->index(2, 0, model->index(0, 0)));
        view->resize(700, 300);
    }
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Exposure only means that the window has appeared; the extra 200 ms let late layout and paint
    // events finish before the grab.
    QTest::qWait(200);
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        // A button on a hidden page may never have been laid out, so its size says nothing.
        if (!button->isVisible())
            continue;
        QVERIFY2(button->width() >= 16 && button->height() >= 16, qPrintable(button->objectName()));
    }
    const QImage shot = window->grab().toImage();
    QVERIFY(Busy(shot));
    const QString path = QStringLiteral(HALVERN_SCREENSHOT_DIR) + QLatin1Char('/') + name + QStringLiteral(".png");
    // The save comes after the colour check, so a blank grab never replaces a picture from an
    // earlier run.
    QVERIFY(shot.save(path));
}

HALVERN_TEST_MAIN(TstPlaybackPicturesScreens)
#include "tst_playback_pictures_screens.moc"
} // namespace tst_playback_pictures_screens
