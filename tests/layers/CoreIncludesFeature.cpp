// Built by the layer test, which expects this to fail: core does not see the features.
#include "features/tutorial/DisableByTutorial.h"
