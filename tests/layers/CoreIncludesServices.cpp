// Built by the layer test, which expects this to fail: core does not see the services.
#include "services/StatisticsSender.h"
