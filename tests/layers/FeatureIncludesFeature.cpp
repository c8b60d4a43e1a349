// Built by the layer test, which expects this to fail: a feature does not see another feature.
#include "features/worlds/ButtonWorld.h"
