#include "utf8locale.h"

#include <QtGlobal>

#if defined(Q_OS_UNIX)
#include <QByteArray>
#include <QByteArrayList>

#include <clocale>
#include <langinfo.h>
#endif

void runWithUtf8CharacterType()
{
#if defined(Q_OS_UNIX)
    // Fails, and leaves the C locale, where the environment names a locale that does not exist.
    if (std::setlocale(LC_ALL, "")) {
        const QByteArray codeset(nl_langinfo(CODESET));
        if (qstricmp(codeset.constData(), "UTF-8") == 0
            || qstricmp(codeset.constData(), "utf8") == 0)
            return;
    }
    // The locale the character type was asked of, without its encoding and variant: "ru_RU" of
    // "ru_RU.KOI8-R", "C" of "C".
    QByteArray language = qgetenv("LC_ALL");
    if (language.isEmpty())
        language = qgetenv("LC_CTYPE");
    if (language.isEmpty())
        language = qgetenv("LANG");
    for (const char end : {'.', '@'}) {
        if (const qsizetype at = language.indexOf(end); at >= 0)
            language.truncate(at);
    }
    QByteArrayList candidates {"C.UTF-8", "C.utf8"};
    if (!language.isEmpty() && language != "C" && language != "POSIX")
        candidates.prepend(language + ".UTF-8");
    for (const QByteArray &candidate : candidates) {
        if (std::setlocale(LC_ALL, candidate.constData())) {
            // Every category, not the character type alone: one that names a locale which does
            // not exist would make the whole locale fail again when Qt reads the environment.
            qputenv("LC_ALL", candidate);
            return;
        }
    }
#endif
}
