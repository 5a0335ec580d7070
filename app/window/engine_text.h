// The window's side of the encoding: the engine's Windows-1252 texts to and from Qt's strings.
#pragma once

#include <string>
#include <string_view>

#include <QString>

#include "core/encoding.h"

namespace quaternionen {

inline QString FromEngineText(std::string_view cp1252)
{
    return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

inline std::string ToEngineText(const QString& text)
{
    return Utf8ToCp1252(text.toStdString());
}

}  // namespace quaternionen
