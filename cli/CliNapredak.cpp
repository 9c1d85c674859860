/*
 * Draws one progress line on the error stream and rewrites it in place with a carriage return.
 * Both call operators wrap their line builder in a lambda of the elapsed seconds and pass it to
 * Prikazi. Prikazi stays silent until the delay since construction has passed, then writes at most
 * once per 100 ms and pads over any longer earlier text. FDuljina keeps the widest line written,
 * and the destructor blanks that many columns.
 */
#include "CliNapredak.h"

#include <algorithm>
#include <ostream>

#include "ZnakoviUtf8.h"

TNapredakNaTerminalu::TNapredakNaTerminalu(std::ostream& err, std::chrono::milliseconds odgoda)
    : FErr(err), FPocetak(std::chrono::steady_clock::now()), FOdgoda(odgoda) {}

TNapredakNaTerminalu::~TNapredakNaTerminalu() {
  if (FDuljina == 0) return;
  FErr << '\r' << std::string(FDuljina, ' ') << '\r';
  FErr.flush();
}

std::string TNapredakNaTerminalu::Redak(const TNapredakPretrage& n, long long sekundi) {
  // Integer percent: 3500000 of 10000000 gives 35, and a zero budget shows 100.
  const long long posto = n.Budzet > 0 ? n.Proracuna * 100 / n.Budzet : 100;
  return "Dimenzioniranje: " + std::to_string(posto) + " % (" + std::to_string(n.Proracuna) +
         " od " + std::to_string(n.Budzet) + " proračuna), " + std::to_string(sekundi) + " s";
}

std::string TNapredakNaTerminalu::RedakZgrade(int gotovo, int ukupno, long long sekundi) {
  constexpr int Sirina = 20;
  // Filled cells round down: 120 of 500 gives 2400 / 500 = 4 of the 20 cells.
  const int puno =
      ukupno > 0 ? static_cast<int>(static_cast<long long>(gotovo) * Sirina / ukupno) : Sirina;
  std::string r = "Zgrada: [" + std::string(puno, '#') + std::string(Sirina - puno, '.') + "] " +
                  std::to_string(gotovo) + " od " + std::to_string(ukupno) + " spojeva, " +
                  std::to_string(sekundi) + " s";
  if (gotovo > 0 && gotovo < ukupno)
    r += ", još oko " + std::to_string(sekundi * (ukupno - gotovo) / gotovo) + " s";
  return r;
}

template <class F>
void TNapredakNaTerminalu::Prikazi(F&& redak) {
  const auto sada = std::chrono::steady_clock::now();
  if (sada - FPocetak < FOdgoda) return;
  if (FDuljina > 0 && sada - FZadnji < std::chrono::milliseconds(100)) return;
  FZadnji = sada;
  const auto sekundi = std::chrono::duration_cast<std::chrono::seconds>(sada - FPocetak).count();
  const std::string tekst = redak(static_cast<long long>(sekundi));
  // Counts characters, not bytes, so č takes one column.
  const std::size_t duljina = BrojZnakovaUtf8(tekst);
  // A shorter line than the one before is padded, so that nothing of it stays.
  FErr << '\r' << tekst << std::string(FDuljina > duljina ? FDuljina - duljina : 0, ' ');
  FErr.flush();
  FDuljina = std::max(FDuljina, duljina);
}

void TNapredakNaTerminalu::operator()(const TNapredakPretrage& n) {
  Prikazi([&n](long long sekundi) { return Redak(n, sekundi); });
}

void TNapredakNaTerminalu::operator()(int gotovo, int ukupno) {
  Prikazi([=](long long sekundi) { return RedakZgrade(gotovo, ukupno, sekundi); });
}
