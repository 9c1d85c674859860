#include "Cli.h"

#include <ostream>

#include "Katalozi.h"
#include "Proracun.h"
#include "Sazetak.h"

int CliProracun(const TArgumenti&, TCliOkolina& o) {
  const TUlaz U = ZadaniUlaz();
  TRez R;
  Proracun(U, R);
  for (const std::string& red : IspisiSazetak(R)) o.out << red << '\n';
  if (!R.Ok) return IzlazGreskeUlaza;
  return R.MaxEta > 1 ? IzlazNeZadovoljava : IzlazOk;
}
