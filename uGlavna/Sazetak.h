// The results summary shown in the memo: the input errors, or the relevant check rows, the
// largest utilisation with its verdict and the warnings.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "Kombinacije.h"
#include "Rez.h"

// What a line of the summary says, so that the window can colour it without reading its text.
enum class TVrstaReda {
  Obican,         // a heading, a satisfied check row, an empty line
  Pada,           // a check row whose utilisation is above 1
  Zadovoljava,    // the verdict line of a joint that satisfies every check
  NeZadovoljava,  // the verdict line of a joint that fails a check
  // the verdict line of a joint that passes every check while a warning voids the model, and
  // the line that names those warnings
  ZadovoljavaUzUvjete,
  Upozorenje,
  Greska,  // the heading and the lines of an error list
};

struct TRedSazetka {
  std::string Tekst;
  TVrstaReda Vrsta = TVrstaReda::Obican;
  bool Mjerodavan = false;  // the check row with the largest utilisation
};

std::vector<TRedSazetka> RedoviSazetka(const TRez& R);
// The lines of RedoviSazetka without their kinds.
std::vector<std::string> IspisiSazetak(const TRez& R);

// The summary of the envelope of the combinations K. With one combination it is the summary of
// R, its result. With more, each row names its governing combination in a fifth column (cut to
// 12 characters), the verdict names the governing combination and each warning the combinations
// that raise it.
std::vector<TRedSazetka> RedoviSazetka(const TOvojnica& O, std::span<const TKombinacija> K,
                                       const TRez& R);
std::vector<std::string> IspisiSazetak(const TOvojnica& O, std::span<const TKombinacija> K,
                                       const TRez& R);

// The summary in place of the results while fields hold no number: the heading and one line per
// message.
std::vector<TRedSazetka> RedoviBezRezultata(const std::vector<std::string>& poruke);

// The verdict for a status line: the verdict line of the summary with the governing check,
// "Najveća iskorištenost: 0,862  -  ZADOVOLJAVA (mjerodavno: Nosivost sidra na vlak)"; for a
// result with input errors "POGREŠKE U ULAZNIM PODACIMA".
std::string PresudaSazetka(const TRez& R);
// The class of the joint's stiffness for a status line, "Spoj: polukruti (Sj,ini = 28530
// kNm/rad)", from the combination with the smallest S_j,ini; empty without a result.
std::string KlasaKrutosti(const TOvojnica& O);
// The same for the envelope of the combinations K; with more than one the verdict also names the
// governing combination.
std::string PresudaSazetka(const TOvojnica& O, std::span<const TKombinacija> K, const TRez& R);
