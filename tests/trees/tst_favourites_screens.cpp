// The favourites panel with nested folders and the add-channel dialog on a real X
// server with the shipped style sheet, saved as PNGs for people to look at. Fails when
// a visible button of them shows one flat colour only.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QStyleFactory>
#include <QtTest>
#include <memory>

#include "add_channel_dialog.h"
#include "channel_collect_dialog.h"
#include "coll_chn_panel.h"
#include "favourites_fixture.h"
#include "screen_shot.h"
#include "test_main.h"

namespace tst_favourites_screens {

using namespace PanelFixture;
using namespace FavouritesFixture;

namespace {

// Compares each pixel with the top-left one and stops at the first that differs. A null image
// counts as flat, so a button whose grab yields no picture makes the caller fail instead of
// passing unnoticed.
bool FlatColour(const QImage& image)
{
    if (image.isNull())
        return true;
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != first)
                return false;
        }
    }
    return true;
}

}  // namespace

class TstFavouritesScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void shots_data();
    void shots();

private:
    TestSite* m_site = nullptr;
    QTemporaryDir* m_dir = nullptr;
};

void TstFavouritesScreens::initTestCase()
{
    // A named base style keeps the shots from depending on the default style of the desktop they
    // run on.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QVERIFY(ApplyShippedStyleSheet());
    // QPixmap::save does not create folders, so the target must exist before the first shot.
    // mkpath also succeeds when the folder is already there.
    QVERIFY(QDir().mkpath(QStringLiteral(HALVERN_SCREENSHOT_DIR)));
    m_site = new TestSite;
    m_dir = new QTemporaryDir;
    QVERIFY(m_site->IsValid());
    QVERIFY(LoadSite(*m_dir, Site()));
}

void TstFavouritesScreens::cleanupTestCase()
{
    // Reverse order of creation. Deleting a null pointer does nothing, so this also works when
    // initTestCase stops before the two are made.
    delete m_dir;
    delete m_site;
}

void TstFavouritesScreens::shots_data()
{
    QTest::addColumn<QString>("name");
    // The second column selects the branch in shots() and also names the PNG, so a new row needs a
    // unique value.
    QTest::newRow("panel") << "favourites_panel";
    QTest::newRow("panel with check boxes") << "favourites_panel_checks";
    QTest::newRow("add channels") << "favourites_add_channels";
    QTest::newRow("select folder") << "favourites_select_folder";
}

void TstFavouritesScreens::shots()
{
    QFETCH(QString, name);

    // Owns whichever window the row builds, so it is deleted even when a failing QVERIFY returns
    // early.
    std::unique_ptr<QWidget> window;
    // The prefix matches both panel rows and the suffix "checks" tells them apart: one shows a
    // ticked folder, the other a selected one.
    if (name.startsWith(QLatin1String("favourites_panel"))) {
        auto* panel = new CollectPanel;
        window.reset(panel);
        Prepare(*panel, name.endsWith(QLatin1String("checks")), 0);
        panel->resize(260, 360);
        if (name.endsWith(QLatin1String("checks")))
            Model(panel)->setData(IndexOf(panel, 203, TREE_NODE_FOLDER), Qt::Checked, Qt::CheckStateRole);
        else
            View(panel)->setCurrentIndex(IndexOf(panel, 202, TREE_NODE_FOLDER));
    } else if (name == QLatin1String("favourites_add_channels")) {
        auto* dialog = new AddChannelDialog(201, 1, nullptr);
        window.reset(dialog);
        CollChnPanel* picker = dialog->findChild<CollChnPanel*>();
        Model(picker)->setData(IndexOf(picker, Chn(1, 2), TREE_NODE_CHN_VIDEO), Qt::Checked, Qt::CheckStateRole);
        dialog->show();
    } else {
        auto* dialog = new ChannelCollectDialog(Chn(1, 1), 1, nullptr);
        window.reset(dialog);
        dialog->show();
        CollectPanel* panel = dialog->findChild<CollectPanel*>();
        View(panel)->setCurrentIndex(IndexOf(panel, 201, TREE_NODE_FOLDER));
    }
    // Grabbing or testing visibility earlier could find the window not yet mapped by the X server.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // qWait keeps the event loop running, so repaints still queued after the exposure get done
    // before the grab.
    QTest::qWait(200);

    // findChildren descends through the whole window, so buttons of nested widgets are checked
    // too. Hidden buttons and slivers under 4 pixels wide are skipped, as they have no drawing to
    // judge.
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (!button->isVisible() || button->width() < 4)
            continue;
        // The object name is the failure message, so a button without one fails with an empty
        // text.
        QVERIFY2(!FlatColour(button->grab().toImage()), qPrintable(button->objectName()));
    }
    const QString path = QStringLiteral(HALVERN_SCREENSHOT_DIR) + QLatin1Char('/') + name + QStringLiteral(".png");
    QVERIFY(window->grab().save(path));
}

HALVERN_TEST_MAIN(TstFavouritesScreens)
#include "tst_favourites_screens.moc"
} // namespace tst_favourites_screens
