#include "widgets/FocusRing.h"

namespace FocusRing {

QColor colour()
{
    return QColor(0x00, 0x30, 0xC0);
}

} // namespace FocusRing
