#include "app/window/desktop_entry.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>

namespace quaternionen {
namespace {

// The reverse-DNS ID; the build passes the one its .desktop and metainfo files are named after.
constexpr char kDesktopId[] = QUATERNIONEN_DESKTOP_ID;

// The installed theme's icon, else the built-in one: the SVG, drawn by Qt's SVG icon engine, and
// the fixed sizes, which also stand in where that engine is missing.
QIcon ApplicationIcon()
{
    QIcon icon(QStringLiteral(":/icons/quaternionen.svg"));
    for (const QFileInfo& png : QDir(QStringLiteral(":/icons"), QStringLiteral("*.png")).entryInfoList()) {
        icon.addFile(png.filePath());
    }
    return QIcon::fromTheme(QStringLiteral("quaternionen"), icon);
}

}  // namespace

void SetDesktopIdentity()
{
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopId));
    QGuiApplication::setWindowIcon(ApplicationIcon());
}

}  // namespace quaternionen
