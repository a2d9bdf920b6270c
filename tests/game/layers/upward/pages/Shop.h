// A page may use progress: allowed.
#pragma once

#include "progress/Wallet.h"
