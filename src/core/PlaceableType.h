#pragma once

// What stands on a place, by its tag.
enum class PlaceableType { NONE = 0, Item = 1, Box = 2, Other = 99 };
