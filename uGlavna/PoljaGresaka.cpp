#include "PoljaGresaka.h"

#include <array>
#include <string_view>

#include "Obrazac.h"

namespace {

// The form's controls of every error, found once by the keys of the project file: a field by
// KljuceviPolja, a list by KljuceviPopisa.
std::array<TPoljaGreske, BrojVrstaGresaka> KontroleGresaka() {
  std::array<TPoljaGreske, BrojVrstaGresaka> kontrole;
  for (int g = 0; g < BrojVrstaGresaka; ++g)
    for (std::string_view kljuc : KljuceviGreske(static_cast<TIdGreske>(g))) {
      for (int i = 0; i < BrojPolja; ++i)
        if (KljuceviPolja[i] == kljuc) kontrole[g].Polja.push_back(static_cast<TPolje>(i));
      for (int p = 0; p < BrojPopisa; ++p)
        if (KljuceviPopisa[p] == kljuc) kontrole[g].Popisi.push_back(static_cast<TPopis>(p));
    }
  return kontrole;
}

}  // namespace

TPoljaGreske PoljaGreske(TIdGreske greska) {
  static const std::array<TPoljaGreske, BrojVrstaGresaka> kontrole = KontroleGresaka();
  return kontrole[greska];
}
