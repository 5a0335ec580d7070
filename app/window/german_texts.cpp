#include "app/window/german_texts.h"

#include <cstdio>

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace quaternionen {

bool LoadGermanQtTexts(QCoreApplication& application)
{
    return LoadGermanQtTexts(application, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

bool LoadGermanQtTexts(QCoreApplication& application, const QString& directory)
{
    // qtbase_de holds the texts of Qt's widgets and key names; the translator lives as long as
    // the application.
    auto* translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral("qtbase_de"), directory) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        const QString file = QDir(directory).filePath(QStringLiteral("qtbase_de.qm"));
        std::fprintf(stderr, "quaternionen: %s is missing (qt6-translations-l10n); Qt's own texts stay English\n",
                     QDir::toNativeSeparators(file).toLocal8Bit().constData());
        return false;
    }
    return true;
}

}  // namespace quaternionen
