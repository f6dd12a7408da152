// The layout of the acceleration monitor's window: the window settings, its
// controls in creation order and their fonts, colours and styles.
#pragma once

#include "runtime/layout.h"

namespace resources {

const rt::FormLayout& FrmMainLayout();

}  // namespace resources
