// The whole kit, for layout files: style, controls, dialogs and effects, with the engine's own shorthands.
#pragma once

#include "engine/ui/layout.h"
#include "foundation/kit/controls.h"
#include "foundation/kit/dialog.h"
#include "foundation/kit/effects.h"
