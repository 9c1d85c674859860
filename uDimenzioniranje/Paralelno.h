// The one way the design search, the diagrams and any later batch of joints spread independent
// calculations over threads.
//
// A loop over n indices is handed out in pieces of `komad` consecutive indices, in ascending
// order, to `niti` workers: the calling thread is worker 0, the others are started for the loop
// and joined before it returns. Which worker takes which piece varies from run to run, so a
// caller keeps its results deterministic whatever the thread count by two rules: the work of
// index i writes only to slot i of its output, and a worker's own state (the input record and
// the result it reuses) is a cache that never changes what an index gives.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

// Runs posao(i, radnik) once for every i in [0, n), radnik in [0, niti) the worker that runs it.
// With one worker, or no more indices than one piece, everything runs on the calling thread in
// order. niti below 1 counts as 1.
template <class F>
void ZaSvakiParalelno(std::size_t n, int niti, F&& posao, std::size_t komad = 64) {
  if (komad == 0) komad = 1;
  std::atomic<std::size_t> sljedeci{0};
  const auto radi = [&](std::size_t radnik) {
    for (;;) {
      const std::size_t od = sljedeci.fetch_add(komad);
      if (od >= n) return;
      const std::size_t do_ = std::min(n, od + komad);
      for (std::size_t i = od; i < do_; ++i) posao(i, radnik);
    }
  };
  // More threads than pieces would only start and stop.
  const std::size_t komada = (n + komad - 1) / komad;
  const std::size_t radnika = std::min(static_cast<std::size_t>(std::max(1, niti)), komada);
  if (radnika <= 1) {
    radi(0);
    return;
  }
  std::vector<std::thread> dretve;
  dretve.reserve(radnika - 1);
  for (std::size_t r = 1; r < radnika; ++r) dretve.emplace_back(radi, r);
  radi(0);
  for (std::thread& t : dretve) t.join();
}
