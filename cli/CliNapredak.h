// The progress of a long command on a terminal: after a second, one line on standard error,
// rewritten in place, with the share done, the count and the elapsed time; the line is cleared
// when the work ends. Nothing when standard error is no terminal (a file or a pipe keeps only
// the command's own messages).
#pragma once

#include <chrono>
#include <iosfwd>
#include <string>

#include "Dimenzioniranje.h"

class TNapredakNaTerminalu {
 public:
  // `odgoda`: how long the work runs before the line appears.
  explicit TNapredakNaTerminalu(std::ostream& err,
                                std::chrono::milliseconds odgoda = std::chrono::seconds(1));
  ~TNapredakNaTerminalu();
  TNapredakNaTerminalu(const TNapredakNaTerminalu&) = delete;
  TNapredakNaTerminalu& operator=(const TNapredakNaTerminalu&) = delete;

  // What the search has made so far; the line is written at most ten times a second.
  void operator()(const TNapredakPretrage& n);
  // The joints of a building done so far, of `ukupno`; the same rhythm.
  void operator()(int gotovo, int ukupno);

  // The line for n after `sekundi` seconds, without the carriage return:
  // "Dimenzioniranje: 35 % (3500000 od 10000000 proračuna), 4 s".
  static std::string Redak(const TNapredakPretrage& n, long long sekundi);
  // The bar of a building after `sekundi` seconds, with the time the rest will take at the pace
  // so far: "Zgrada: [#####...............] 120 od 500 spojeva, 12 s, još oko 38 s".
  static std::string RedakZgrade(int gotovo, int ukupno, long long sekundi);

 private:
  // Writes the line made by `redak` (given the elapsed seconds) when it is time to.
  template <class F>
  void Prikazi(F&& redak);

  std::ostream& FErr;
  std::chrono::steady_clock::time_point FPocetak;
  std::chrono::milliseconds FOdgoda;
  std::chrono::steady_clock::time_point FZadnji{};
  std::size_t FDuljina = 0;  // characters of the line on the screen
};
