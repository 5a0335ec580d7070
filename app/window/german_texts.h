// Qt's own texts in German, as the rest of the window is, whatever language the system is set to:
// the fields' context menu («Rückgängig», «Ausschneiden» …), the names of keys («Strg+C») and the
// buttons of message boxes.
#pragma once

#include <QString>

class QCoreApplication;

namespace quaternionen {

// Installs Qt's German translation from the directory (Qt's own translations by default, Debian's
// qt6-translations-l10n). Without it the window keeps Qt's English texts: one line on standard
// error says so, and the result is false.
bool LoadGermanQtTexts(QCoreApplication& application);
bool LoadGermanQtTexts(QCoreApplication& application, const QString& directory);

}  // namespace quaternionen
