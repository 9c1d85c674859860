// The window's path from a change of the form to the updated memo and sketch, on the offscreen
// platform: one typed character recalculates the joint, fills and colours the memo, marks the
// fields and repaints the window with the sketch. A frame at 60 Hz is 16 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <memory>
#include <string>
#include <vector>

#include "GlavniProzor.h"

namespace {

QApplication& Aplikacija() {
  static int argc = 1;
  static char ime[] = "bench_prozor";
  static char* argv[] = {ime, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

// Two values of MEd in turn, so that every step changes the results.
void Korak(TMainForm& P, int i) {
  P.Kontrole().Polja[20]->setText(i % 2 ? QStringLiteral("60") : QStringLiteral("61"));
}

}  // namespace

// From the changed text to the memo and sketch being up to date, without painting.
static void BM_PromjenaPoljaDoMemoa(benchmark::State& stanje) {
  Aplikacija();
  TMainForm P;
  int i = 0;
  for (auto _ : stanje) {
    Korak(P, ++i);
    benchmark::DoNotOptimize(P.Kontrole().Memo->document()->characterCount());
  }
}
BENCHMARK(BM_PromjenaPoljaDoMemoa)->Unit(benchmark::kMicrosecond);

// The same up to the painted frame: the event loop paints what the change made dirty (the memo,
// the sketch, the status line), at the least size and at 1600 x 1000.
static void BM_PromjenaPoljaDoIscrtaneSkice(benchmark::State& stanje) {
  Aplikacija();
  TMainForm P;
  P.show();
  P.resize(stanje.range(0) ? QSize(1600, 1000) : P.minimumSizeHint());
  QCoreApplication::processEvents();
  int i = 0;
  for (auto _ : stanje) {
    Korak(P, ++i);
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_PromjenaPoljaDoIscrtaneSkice)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// An edit in place of a load cell of a joint with many combinations, up to the memo with the
// envelope: the table's check of every cell, the envelope, the governing combination again and
// the sketch's list set back to it.
static void BM_PromjenaCelijeKombinacija(benchmark::State& stanje) {
  Aplikacija();
  TMainForm P;
  const int n = static_cast<int>(stanje.range(0));
  TObrazac O = ZadaniObrazac();
  std::vector<TKombinacija> K;
  for (int k = 0; k < n; ++k)
    K.push_back({"K" + std::to_string(k + 1), std::to_string(100 + k % 300 - 150),
                 std::to_string(k % 60), std::to_string(k % 40)});
  PostaviKombinacije(O, std::move(K));
  P.PostaviObrazac(O);
  QAbstractItemModel* m = P.Kontrole().Kombinacije.Tablica->model();
  const QModelIndex celija = m->index(n - 1, 2);
  int i = 0;
  for (auto _ : stanje) {
    m->setData(celija, ++i % 2 ? QStringLiteral("10") : QStringLiteral("11"), Qt::EditRole);
    benchmark::DoNotOptimize(P.Kontrole().Memo->document()->characterCount());
  }
  if (!P.Izracunato()) stanje.SkipWithError("the joint has errors");
}
BENCHMARK(BM_PromjenaCelijeKombinacija)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);
