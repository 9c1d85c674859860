// The names of the five sketches, in the order of their numbers: NaziviSkica[0] is sketch 1.
// The sketch selector of the window and the figure captions of the report both show them.
#pragma once

#include <array>
#include <string_view>

constexpr int BrojSkica = 5;

inline constexpr std::array<std::string_view, BrojSkica> NaziviSkica = {
    "Tlocrt ploče",
    "Presjek spoja, opterećenja i unutarnje sile",
    "Tlocrt temelja i projekcija betonskog stošca",
    "T-element u vlaku i T-element u tlaku",
    "Slom ruba betona pri posmiku",
};
