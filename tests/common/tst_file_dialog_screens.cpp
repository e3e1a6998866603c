// Qt's own file dialogs as the client opens them, with the shipped style sheet and font:
// in the client's language (Qt's translation in Chinese), every text whole.
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QListView>
#include <QPushButton>
#include <QSplitter>
#include <QSettings>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>
#include <functional>

#include "file_chooser.h"
#include "screen_shot.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_file_dialog_screens {

namespace {

// Runs open while a timer watches for its file dialog; look gets the dialog once it is up
// and has listed the folder, then the dialog is closed.
void WhileOpen(const std::function<void()>& open, const std::function<void(QFileDialog*)>& look)
{
    bool looked = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        watch.stop();
        auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        if (list && QTest::qWaitFor([&] { return list->model()->rowCount(list->rootIndex()) >= 1; }, kServiceWaitMs))
            look(dialog);
        looked = true;
        dialog->reject();
    });
    watch.start(10);
    open();
    QVERIFY(looked);
}

} // namespace

class TstFileDialogScreens : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void dialogs_data();
    void dialogs();

private:
    QTemporaryDir m_dir;
};

void TstFileDialogScreens::initTestCase()
{
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(m_dir.isValid());
    for (const char* name : {"map.png", "members.csv"}) {
        QFile file(m_dir.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    // Qt's settings of this run alone, holding the narrow places an earlier dialog left
    // there (one in Chinese, whose names are narrower): the names must show whole all the same.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.filePath(QStringLiteral("config")));
    WhileOpen([&] { FileChooser::OpenFileName(nullptr, QStringLiteral("Picture"), m_dir.path(), QString()); },
        [](QFileDialog* dialog) {
            auto* splitter = dialog->findChild<QSplitter*>(QStringLiteral("splitter"));
            QVERIFY(splitter);
            dialog->findChild<QListView*>(QStringLiteral("sidebar"))->setMinimumWidth(1);
            splitter->setSizes({40, dialog->width()});
        });
    QCOMPARE(QSettings(QSettings::UserScope, QStringLiteral("QtProject")).value(QStringLiteral("FileDialog/sidebarWidth")), QVariant(40));
}

void TstFileDialogScreens::dialogs_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("accept"); // Qt's text of the accept button, in its own context
    QTest::newRow("open") << false << "&Open";
    QTest::newRow("save") << true << "&Save";
}

void TstFileDialogScreens::dialogs()
{
    QFETCH(bool, save);
    QFETCH(QString, accept);
    const QString filter = QStringLiteral("Pictures (*.png *.jpg)");
    QStringList buttons;
    QStringList columns;
    QString date;
    WhileOpen(
        [&] {
            if (save)
                FileChooser::SaveFileName(nullptr, QStringLiteral("Export"), m_dir.filePath("out.csv"), filter);
            else
                FileChooser::OpenFileName(nullptr, QStringLiteral("Picture"), m_dir.path(), filter);
        },
        [&](QFileDialog* dialog) {
            for (QPushButton* b : dialog->findChild<QDialogButtonBox*>()->findChildren<QPushButton*>())
                buttons << b->text();
            QHeaderView* header = dialog->findChild<QTreeView*>(QStringLiteral("treeView"))->header();
            for (int i = 0; i < header->count(); ++i)
                if (!header->isSectionHidden(i))
                    columns << header->model()->headerData(i, Qt::Horizontal).toString();
            QTreeView* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
            for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row)
                if (list->model()->index(row, 0, list->rootIndex()).data().toString() == QLatin1String("map.png"))
                    date = list->model()->index(row, 3, list->rootIndex()).data().toString();
            ShootScreen(dialog, QStringLiteral(HALVERN_SCREENSHOT_DIR),
                save ? QStringLiteral("file_dialog_save") : QStringLiteral("file_dialog_open"));
        });
    // The standard texts come in the client's language.
    QCOMPARE(buttons.size(), 2);
    QVERIFY2(buttons.contains(QFileDialog::tr(qPrintable(accept))), qPrintable(buttons.join('|')));
    QVERIFY2(buttons.contains(QDialogButtonBox::tr("Cancel")) || buttons.contains(QCoreApplication::translate("QPlatformTheme", "Cancel")),
        qPrintable(buttons.join('|')));
    QCOMPARE(columns.size(), 4);
    // Its dates in the language's locale.
    const QDateTime modified = QFileInfo(m_dir.filePath(QStringLiteral("map.png"))).lastModified();
    const QLocale locale = ShotLanguage().isEmpty() ? QLocale::system() : QLocale(QLocale::Chinese, QLocale::China);
    QCOMPARE(date, locale.toString(modified, QLocale::ShortFormat));
    if (!ShotLanguage().isEmpty()) {
        QVERIFY2(!buttons.contains(QString(accept).remove('&')) && !buttons.contains("Cancel"), qPrintable(buttons.join('|')));
        QVERIFY2(!columns.contains("Date Modified"), qPrintable(columns.join('|')));
    }
}

HALVERN_TEST_MAIN(TstFileDialogScreens)
#include "tst_file_dialog_screens.moc"
} // namespace tst_file_dialog_screens
