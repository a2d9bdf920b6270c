// A progress header reaching up into the pages: the layers check must refuse it.
#pragma once

#include "engine/Math.h"
#include "pages/Shop.h"
