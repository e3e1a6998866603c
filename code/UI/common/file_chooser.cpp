#include "file_chooser.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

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
    if (SaveHook())
        return WithFilterSuffix(SaveHook()(parent, caption, name, filter), filter);
    QFileDialog dialog(parent, caption, name, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The dialog asks before replacing the file under the name with its suffix.
    dialog.setDefaultSuffix(FilterSuffix(filter));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return WithFilterSuffix(dialog.selectedFiles().constFirst(), filter);
}

QString FileChooser::OpenFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter)
{
    if (OpenHook())
        return OpenHook()(parent, caption, dir, filter);
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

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
    return patterns == 1 ? suffix : QString();
}

QString FileChooser::WithFilterSuffix(const QString& path, const QString& filter)
{
    const QString suffix = FilterSuffix(filter);
    if (path.isEmpty() || suffix.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    // "name." has an empty suffix: the dot is kept as the separator.
    return path.endsWith(QLatin1Char('.')) ? path + suffix : path + QLatin1Char('.') + suffix;
}
