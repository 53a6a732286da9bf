#pragma once

#include <QImage>

namespace kaitentai {

// The pictures of the opening screen: each initial figure standing against the axis, 300 x 250 pixels,
// drawn afresh on every call. Needs a QGuiApplication for the fonts of the letters.
QImage TrianglePicture();       // Image1
QImage QuadrilateralPicture();  // Image2

}  // namespace kaitentai
