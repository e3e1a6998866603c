#pragma once
// Qt's own texts (file dialogs, standard buttons, edit menus) in the client's language,
// from the translations Qt installs. GUI thread only.

#include <QLocale>
#include <QString>

class QtTranslation
{
public:
    // Installs Qt's translation for a client language code ("Chs"), replacing the one
    // installed before; a language Qt's texts are written in (or has none) removes it.
    // Returns whether a translation is installed now. The default locale becomes the
    // language's.
    static bool Load(const QString& code);
    // The locale of a client language code: Chinese for "Chs", else US English.
    static QLocale LocaleOf(const QString& code);
    // The Qt locale name of a client language code ("zh_CN"), empty for none.
    static QString QtLocaleOf(const QString& code);
};
