// The results summary shown in the memo: the input errors, or the relevant check rows, the
// largest utilisation with its verdict and the warnings.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "Kombinacije.h"
#include "Rez.h"

std::vector<std::string> IspisiSazetak(const TRez& R);

// The summary of the envelope of the combinations K. With one combination it is the summary of
// R, its result. With more, each row names its governing combination in a fifth column (cut to
// 12 characters), the verdict names the governing combination and each warning the combinations
// that raise it.
std::vector<std::string> IspisiSazetak(const TOvojnica& O, std::span<const TKombinacija> K,
                                       const TRez& R);
