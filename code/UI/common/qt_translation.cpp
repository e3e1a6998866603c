/*
 * Keeps at most one Qt translator installed and swaps it with the client's language. Load sets the
 * default locale, drops the previous translator and only then looks for the new files, so the
 * locale changes even when no translation is found.
 */
#include "qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "log_util.h"

namespace {

// Returned by reference so that Load can replace the single pointer; null means none is installed.
QTranslator*& Installed()
{
    static QTranslator* translator = nullptr;
    return translator;
}

} // namespace

QString QtTranslation::QtLocaleOf(const QString& code)
{
    if (code == QLatin1String("Chs"))
        return QStringLiteral("zh_CN");
    return QString();
}

QLocale QtTranslation::LocaleOf(const QString& code)
{
    const QString name = QtLocaleOf(code);
    return name.isEmpty() ? QLocale(QLocale::English, QLocale::UnitedStates) : QLocale(name);
}

bool QtTranslation::Load(const QString& code)
{
    // Qt's dates and numbers (its dialogs, every QLocale()) in the language too.
    QLocale::setDefault(LocaleOf(code));
    QTranslator*& installed = Installed();
    if (installed) {
        // Removed before the lookup: a failed load then leaves Qt's source texts, not the previous
        // language.
        QCoreApplication::removeTranslator(installed);
        delete installed;
        installed = nullptr;
    }
    const QString locale = QtLocaleOf(code);
    if (locale.isEmpty())
        return false;
    const QString folder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    auto* translator = new QTranslator;
    // qt_<locale> pulls in qtbase and the other modules' files; qtbase alone where it is missing.
    if (!translator->load(QStringLiteral("qt_") + locale, folder)
        && !translator->load(QStringLiteral("qtbase_") + locale, folder)) {
        UI_LOG(3, QString("No Qt translation [%1] in [%2]").arg(locale, folder));
        // The translator has no parent, so it is deleted here on failure and by the next Load
        // after success.
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
    return true;
}
