#pragma once

#include "kit/SingletonBase.h"

// The always-present host of the shared routines; it has no behaviour of its own.
class HelperMono : public SingletonMono<HelperMono> {};
