// One detected electron: the pixel centre of its hit on the detection screen.
// Pixels; origin at the screen's top-left corner, X to the right, Y downwards.
#pragma once

#include <cstdint>

struct TArrival {
    std::int32_t X = 0;
    std::int32_t Y = 0;

    friend bool operator==(const TArrival&, const TArrival&) = default;
};
