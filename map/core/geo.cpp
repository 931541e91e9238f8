#include "map/core/geo.h"
