// A run that reads the garage beside it instead of the choice below both.
#pragma once

#include "garage/Garage.h"
