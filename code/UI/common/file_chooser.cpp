/*
 * Runs Qt's file dialogs with a common finish and returns the chosen paths. SaveFileName and
 * OpenFileName ask a hook when one is set and otherwise run the dialog; the Choose functions go
 * straight to it. Each dialog passes through Run, which installs the proxy model and fits the
 * widths before showing it. A path from SaveFileName gets the filter's suffix on the way out,
 * whether a hook or the dialog gave it.
 */
#include "file_chooser.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QHeaderView>
#include <QListView>
#include <QTreeView>
#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Built on first use, so it is ready however early a hook is set. The reference lets the setter
// and the callers work on the same object, and an empty function means that no hook is set.
FileChooser::Hook& SaveHook()
{
    static FileChooser::Hook hook;
    return hook;
}

FileChooser::Hook& OpenHook()
{
    static FileChooser::Hook hook;
    return hook;
}

} // namespace

void FileChooser::SetSaveHook(const Hook& hook)
{
    SaveHook() = hook;
}

void FileChooser::SetOpenHook(const Hook& hook)
{
    OpenHook() = hook;
}

QString FileChooser::SaveFileName(QWidget* parent, const QString& caption, const QString& name, const QString& filter)
{
    // A cancelled choice stays empty, since WithFilterSuffix returns an empty path unchanged.
    if (SaveHook())
        return WithFilterSuffix(SaveHook()(parent, caption, name, filter), filter);
    return WithFilterSuffix(ChooseSaveFile(parent, caption, name, filter), filter);
}

QString FileChooser::OpenFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter)
{
    if (OpenHook())
        return OpenHook()(parent, caption, dir, filter);
    return ChooseOpenFile(parent, caption, dir, filter);
}

namespace {

// The file list's sizes and dates in the default locale (the language's); Qt's model
// writes them in the system's.
class LocaleDates : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override
    {
        auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
        // In QFileSystemModel column 1 is the size and column 3 the modification date. Other
        // columns and roles pass through unchanged.
        if (role != Qt::DisplayRole || !files || (index.column() != 1 && index.column() != 3))
            return QIdentityProxyModel::data(index, role);
        // The file model understands only its own indexes, so the proxy's index is mapped before
        // it is asked for a date or size.
        const QModelIndex source = mapToSource(index);
        if (index.column() == 3)
            return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
        // A folder keeps the model's own text, as it has no file size to format.
        return files->isDir(source) ? QIdentityProxyModel::data(index, role)
                                    : QVariant(QLocale().formattedDataSize(files->size(source)));
    }
};

QStringList Run(QFileDialog& dialog)
{
    // Installed before the fitting because it changes the texts the columns are sized to. The
    // dialog is its parent and deletes it.
    dialog.setProxyModel(new LocaleDates(&dialog));
    FileChooser::FitTexts(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return QStringList();
    return dialog.selectedFiles();
}

QString First(const QStringList& files)
{
    return files.isEmpty() ? QString() : files.constFirst();
}

} // namespace

QString FileChooser::ChooseOpenFile(QWidget* parent, const QString& caption, const QString& dir, const QString& filter)
{
    QFileDialog dialog(parent, caption, dir, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return First(Run(dialog));
}

QStringList FileChooser::ChooseOpenFiles(
    QWidget* parent, const QString& caption, const QString& dir, const QString& filter)
{
    QFileDialog dialog(parent, caption, dir, filter);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    return Run(dialog);
}

QString FileChooser::ChooseSaveFile(QWidget* parent, const QString& caption, const QString& name, const QString& filter)
{
    QFileDialog dialog(parent, caption, name, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The dialog asks before replacing the file under the name with its suffix.
    dialog.setDefaultSuffix(FilterSuffix(filter));
    return First(Run(dialog));
}

QString FileChooser::ChooseFolder(QWidget* parent, const QString& caption, const QString& dir)
{
    QFileDialog dialog(parent, caption, dir);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    return First(Run(dialog));
}

void FileChooser::FitTexts(QFileDialog* dialog)
{
    // Applies style and font first; widths measured before that could be wrong for the text shown.
    dialog->ensurePolished();
    // The places beside the list show their names whole, whatever width an earlier dialog
    // (another language, another font) left in Qt's settings.
    if (auto* sidebar = dialog->findChild<QListView*>(QStringLiteral("sidebar")))
        sidebar->setMinimumWidth(sidebar->sizeHintForColumn(0) + 2 * sidebar->frameWidth() + 8);
    auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!list)
        return;
    // Name takes what is left; size, type and date as wide as their texts.
    QHeaderView* header = list->header();
    // Switched off because the last column would otherwise stretch, whatever resize mode it is
    // given below.
    header->setStretchLastSection(false);
    header->setMinimumSectionSize(60);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header->count(); ++column)
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    // Room for a long name beside the other columns at their widest.
    const QString longDate = QLocale().toString(QDateTime(QDate(2000, 12, 28), QTime(23, 58, 58)), QLocale::ShortFormat);
    // The sample date has two digits in the day, month, hour and minute, so it measures close to
    // the longest text, in the list's own font.
    const int dateWidth = list->fontMetrics().horizontalAdvance(longDate) + 24;
    const int wanted = dialog->sizeHint().width() + dateWidth + 220;
    // The dialog only grows here: a size hint of 600 and a date width of 150 make wanted 970, and
    // a dialog already 1000 wide keeps its width.
    dialog->resize(qMax(dialog->width(), wanted), qMax(dialog->height(), dialog->sizeHint().height() + 80));
}

// Takes the patterns inside each entry's parentheses, or the whole entry when it has none, and
// counts them over all entries. "Images (*.png *.jpg)" counts two and gives an empty result. "All
// (*)" counts one, but it is not a plain suffix, so the result is empty as well.
QString FileChooser::FilterSuffix(const QString& filter)
{
    static const QRegularExpression group(QStringLiteral("\\(([^()]*)\\)"));
    static const QRegularExpression single(QStringLiteral("^\\*\\.([A-Za-z0-9]+)$"));
    QString suffix;
    int patterns = 0;
    for (const QString& one : filter.split(QStringLiteral(";;"), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch found = group.match(one);
        const QString list = found.hasMatch() ? found.captured(1) : one;
        for (const QString& pattern : list.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            ++patterns;
            const QRegularExpressionMatch plain = single.match(pattern);
            if (plain.hasMatch())
                suffix = plain.captured(1);
        }
    }
    // The count covers patterns that name no suffix too, so "log (*.csv);;All (*)" gives 2 and an
    // empty result although csv was found.
    return patterns == 1 ? suffix : QString();
}

QString FileChooser::WithFilterSuffix(const QString& path, const QString& filter)
{
    const QString suffix = FilterSuffix(filter);
    // An existing suffix is kept even when it differs from the filter's: with csv, "report"
    // becomes "report.csv", while "report.txt" and "v1.2" stay as they are.
    if (path.isEmpty() || suffix.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    // "name." has an empty suffix: the dot is kept as the separator.
    return path.endsWith(QLatin1Char('.')) ? path + suffix : path + QLatin1Char('.') + suffix;
}
