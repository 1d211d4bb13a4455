#pragma once

#include "encoder/EncodeSettings.h"

// Settings with no field left at its default and each value distinct (odd characters in the
// paths included), so a field that is not read, written or carried shows.
EncodeSettings settingsWithEveryField();
