#pragma once

#include <QFont>
#include <QString>

namespace kaitentai::platform {

// The font families the window designs name.
inline const QString kGothic = QStringLiteral("ＭＳ Ｐゴシック");
inline const QString kMincho = QStringLiteral("ＭＳ Ｐ明朝");

// Lets the design's families fall back to the IPA P fonts, then to any Japanese font the system has. Safe
// to call more than once; needs a QGuiApplication.
void InstallFontSubstitutions();

// A regular-weight font of a design family at a size in points.
QFont DesignFont(const QString& family, double points);

}  // namespace kaitentai::platform
