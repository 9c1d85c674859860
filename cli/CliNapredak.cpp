#include "CliNapredak.h"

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
  const long long posto = n.Budzet > 0 ? n.Proracuna * 100 / n.Budzet : 100;
  return "Dimenzioniranje: " + std::to_string(posto) + " % (" + std::to_string(n.Proracuna) +
         " od " + std::to_string(n.Budzet) + " proračuna), " + std::to_string(sekundi) + " s";
}

void TNapredakNaTerminalu::operator()(const TNapredakPretrage& n) {
  const auto sada = std::chrono::steady_clock::now();
  if (sada - FPocetak < FOdgoda) return;
  if (FDuljina > 0 && sada - FZadnji < std::chrono::milliseconds(100)) return;
  FZadnji = sada;
  const auto sekundi = std::chrono::duration_cast<std::chrono::seconds>(sada - FPocetak).count();
  const std::string redak = Redak(n, sekundi);
  const std::size_t duljina = BrojZnakovaUtf8(redak);
  // A shorter line than the one before is padded, so that nothing of it stays.
  FErr << '\r' << redak << std::string(FDuljina > duljina ? FDuljina - duljina : 0, ' ');
  FErr.flush();
  FDuljina = std::max(FDuljina, duljina);
}
