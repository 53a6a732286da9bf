#include "platform/qt_surface.h"
