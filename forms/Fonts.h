#pragma once

#include "forms/Layout.h"

#include <QFont>

// Maps the layout's font faces onto fonts Debian ships: Arial onto its metric twin Liberation
// Sans, MS Sans Serif onto Liberation Sans Narrow, in which every caption fits its control.
// Sizes become pixel sizes at 96 dpi, so layouts look the same whatever the screen's dpi.
namespace Fonts {

QFont font(const FontSpec &spec);
QString family(const QString &layoutFamily);

} // namespace Fonts
