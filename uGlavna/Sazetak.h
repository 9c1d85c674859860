// The results summary shown in the memo: the input errors, or the relevant check rows, the
// largest utilisation with its verdict and the warnings.
#pragma once

#include <string>
#include <vector>

#include "Rez.h"

std::vector<std::string> IspisiSazetak(const TRez& R);
