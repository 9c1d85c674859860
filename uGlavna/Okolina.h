// What a program takes from the user's environment at its edge, once, to pass down: the decimal
// separator of the sketches' one-decimal labels.
#pragma once

#include <string>

// The decimal separator of the process locale (LC_NUMERIC) that the program's main() set from
// the user's regional settings; "." when it has none.
std::string DecimalniZnakOkoline();
