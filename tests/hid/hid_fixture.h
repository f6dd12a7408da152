// The device methods are tested on the window object's shared fixture.
#pragma once

#include "support/sim_window.h"

using HidTest = SimWindowTest;
