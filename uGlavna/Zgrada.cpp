/*
 * Calculates every joint of a building from a table of support reactions and writes the results to
 * a folder. ProracunajZgradu fills each joint of a template form with its label, section and
 * combinations, may redesign it by the dimensioning search, and runs the joints in parallel, each
 * thread writing only its own slot of Z.Spojevi. After all joints are done it gives each one a
 * unique file name. The schedule functions turn joints into rows for CSV and Word, leaving out any
 * joint not marked Gotov. ZapisiZgradu relies on those names, so it must follow ProracunajZgradu;
 * it writes each joint's project file and perhaps its report, then the schedule.
 */
#include "Zgrada.h"

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <set>
#include <thread>

#include "Brojevi.h"
#include "DodatakIzvjestaja.h"
#include "Iskoristenost.h"
#include "Katalozi.h"
#include "Paralelno.h"
#include "Presuda.h"
#include "ProjektnaDatoteka.h"
#include "SigurnoPisanje.h"
#include "TablicaKandidata.h"
#include "TekstCsv.h"
#include "UcitajSpoj.h"
#include "WordIzlaz.h"
#include "WordIzvjestaj.h"
#include "ZnakoviUtf8.h"

namespace {

// The first input error of a joint that did not calculate.
std::string PrvaGreska(const TSpoj& S) {
  // A fault from reading the joint takes precedence over the envelope's messages; with neither, a
  // generic text is used.
  if (!S.Greska.empty()) return S.Greska;
  const std::vector<std::string> poruke = PorukeGresaka(S.Ovojnica);
  return poruke.empty() ? std::string("ulazni podaci nisu ispravni") : poruke.front();
}

// Fills the result of a calculated joint from its envelope.
void PostaviRezultat(const TSpoj& S, TSpojZgrade& Z) {
  // With either fault, the dimensions and governing combination are not set.
  if (!S.Greska.empty() || !S.Ovojnica.Ok) {
    Z.Stanje = TStanjeSpoja::Greska;
    Z.Greska = PrvaGreska(S);
    return;
  }
  const TOvojnica& O = S.Ovojnica;
  switch (PresudaSpoja(O.MaxEta, O.VrsteUpozorenja)) {
    case TPresuda::Zadovoljava:
      Z.Stanje = TStanjeSpoja::Zadovoljava;
      break;
    case TPresuda::ZadovoljavaUzUvjete:
      Z.Stanje = TStanjeSpoja::ZadovoljavaUzUvjete;
      break;
    case TPresuda::NeZadovoljava:
      Z.Stanje = TStanjeSpoja::NeZadovoljava;
      break;
  }
  Z.Dimenzije = KandidatUlaza(S.Ulaz);
  Z.Dimenzije.MaxEta = O.MaxEta;
  // O.Mjerodavna indexes O.Kombinacije and S.Kombinacije alike and is -1 when no combination
  // governs; the governing check and the combination then stay empty.
  const int red = O.Mjerodavna >= 0 ? O.Kombinacije[O.Mjerodavna].Red : -1;
  if (red >= 0) Z.Dimenzije.Mjerodavna = O.Redovi[red].Naziv;
  if (O.Mjerodavna >= 0) Z.Kombinacija = S.Kombinacije[O.Mjerodavna].Naziv;
}

// One joint: the template with the table's label, section and combinations, designed when asked,
// then calculated as the file written for it will calculate.
void ProracunajSpoj(const TObrazac& predlozak, const TReakcijeSpoja& R, const TPostavkeZgrade& P,
                    TSpojZgrade& Z) {
  // The label is set first, so a joint whose rows are faulty still appears in the schedule under
  // its label.
  Z.Oznaka = R.Oznaka;
  if (!R.Greska.empty()) {
    // The row may be wrong about the section too, so only one the table names is shown.
    if (R.Profil >= 0) Z.Profil = std::string(KatalogProfila[R.Profil].Naziv);
    Z.Stanje = TStanjeSpoja::Greska;
    Z.Greska = R.Greska;
    return;
  }
  // A joint whose table rows name no section takes the row selected in the template.
  const int profil = R.Profil >= 0 ? R.Profil : OdabraniRed(predlozak, pProfil);
  Z.Profil = std::string(KatalogProfila[profil].Naziv);
  TObrazac O = predlozak;
  O.Polja[plOzn] = R.Oznaka;
  O.Odabir[pProfil] = profil;
  PostaviKombinacije(O, R.Kombinacije);
  Z.ImaObrazac = true;
  TSpoj S = IzracunajObrazac(O);
  // The search runs only on a joint that calculated. It runs on one thread, with no cancel and no
  // progress callback, because the joints themselves already run in parallel.
  if (P.Dimenzioniraj && S.Greska.empty() && S.Ovojnica.Ok) {
    TPostavkeDimenzioniranja PD = P.Pretraga;
    PD.Niti = 1;
    PD.Odustani = nullptr;
    PD.Napredak = {};
    const TDimenzioniranje D = Dimenzioniraj(S.Ulaz, S.Kombinacije, PD);
    if (!D.Kandidati.empty()) {
      // The first candidate replaces the template's design, and the form is calculated again so
      // that S matches the file written for it later.
      O = ObrazacKandidata(std::move(O), D.Kandidati.front(), PD.Ploca);
      S = IzracunajObrazac(O);
    } else if (!D.Greske.empty()) {
      // The search refuses the joint (anchors between the flanges): it keeps the template's
      // design and says why.
      Z.BezKandidata = true;
      Z.Napomena = D.Greske.front();
    } else {
      Z.BezKandidata = true;
      Z.Napomena = PorukaDimenzioniranja(D);
      for (const std::string& red : RedoviPomoci(D)) Z.Napomena += " " + red + ".";
    }
    // The dimensioning note is added in every case, after a blank when a note is already there.
    if (const std::string napomena = NapomenaDimenzioniranja(D); !napomena.empty())
      Z.Napomena += (Z.Napomena.empty() ? "" : " ") + napomena;
  }
  // Z.Obrazac is the form that ZapisiZgradu saves and calculates again for the report.
  Z.Obrazac = std::move(O);
  PostaviRezultat(S, Z);
}

// The ASCII letters and the letters of the Latin blocks up to U+024F (those of Croatian among
// them); the two signs of that range that are no letters excluded.
bool SlovoImena(char32_t c) {
  // For example 'č' (U+010D) counts as a letter, while '×' (U+00D7) and '÷' (U+00F7) do not.
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  return c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7;
}

// Only ASCII bytes are lowered. The bytes of multibyte UTF-8 characters stay as they are, so names
// that differ only in the case of such letters are not treated as clashing.
std::string MaloSlovima(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// Unique names in the joints' order. Names that differ only in the case of their letters clash
// too, so that the folder works on a file system that does not tell them apart; "raspored" is
// the schedule's.
void DodijeliImena(std::vector<TSpojZgrade>& spojevi) {
  // Reserving "raspored" keeps every joint's files apart from raspored.csv and raspored.docx.
  std::set<std::string> zauzeto = {"raspored"};
  for (TSpojZgrade& S : spojevi) {
    const std::string osnova = ImeDatotekeSpoja(S.Oznaka);
    std::string ime = osnova;
    // For example, the labels "S1", "s1", "S1" get "S1", "s1-2" and "S1-3", because "S1-2" lowers
    // to the taken "s1-2".
    for (int n = 2; zauzeto.count(MaloSlovima(ime)); ++n) ime = osnova + "-" + std::to_string(n);
    zauzeto.insert(MaloSlovima(ime));
    S.ImeDatoteke = ime;
  }
}

}  // namespace

std::string ImeDatotekeSpoja(const std::string& oznaka) {
  std::string ime;
  bool znacajan = false;
  std::size_t poz = 0;
  while (poz < oznaka.size()) {
    const std::size_t od = poz;
    // A byte that starts no valid UTF-8 character becomes one "_", and reading resumes at the next
    // byte.
    const std::optional<char32_t> c = SljedeciZnakUtf8(oznaka, poz);
    if (!c) {
      ime += '_';
      poz = od + 1;
      continue;
    }
    const bool dopusten =
        SlovoImena(*c) || (*c >= '0' && *c <= '9') || *c == '.' || *c == '_' || *c == '-';
    // An allowed character is copied as its own bytes, and any other character becomes a single
    // "_". For example "A 1/2" gives "A_1_2".
    ime += dopusten ? oznaka.substr(od, poz - od) : std::string("_");
    // Only a kept character other than a dot counts, so ".." or "/" gives "spoj", while ".a" gives
    // "_a".
    znacajan = znacajan || (dopusten && *c != '.');
  }
  // A name of dots alone would be the folder itself or its parent.
  if (!znacajan) return "spoj";
  // A name that starts with a dot would be hidden.
  if (ime.front() == '.') ime.front() = '_';
  return ime;
}

TZgrada ProracunajZgradu(const TObrazac& predlozak, const std::vector<TReakcijeSpoja>& R,
                         const TPostavkeZgrade& P) {
  TZgrada Z;
  Z.Spojevi.resize(R.size());
  // P.Niti of 0 or less means one thread per hardware thread. hardware_concurrency may report 0,
  // hence the floor of 1.
  const int niti =
      P.Niti > 0 ? P.Niti : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  std::mutex brava;
  int gotovo = 0;
  // Slots are written without a lock because each call touches only Z.Spojevi[i]. The mutex
  // serialises the counter and the progress callback, so gotovo reaches R.size() only when every
  // joint is done.
  ZaSvakiParalelno(
      R.size(), niti,
      [&](std::size_t i, std::size_t) {
        // After a cancel, the remaining joints return without Gotov, and Z.Odustao below becomes
        // true.
        if (P.Odustani && P.Odustani->load()) return;
        ProracunajSpoj(predlozak, R[i], P, Z.Spojevi[i]);
        Z.Spojevi[i].Gotov = true;
        const std::lock_guard<std::mutex> zakljucano(brava);
        ++gotovo;
        if (P.Napredak) P.Napredak(gotovo, static_cast<int>(R.size()));
      },
      1);
  // Names are given after the parallel run and in table order, so they do not depend on which
  // thread finished first.
  DodijeliImena(Z.Spojevi);
  Z.Odustao = std::any_of(Z.Spojevi.begin(), Z.Spojevi.end(),
                          [](const TSpojZgrade& S) { return !S.Gotov; });
  return Z;
}

std::vector<std::string> ZaglavljeRasporeda() {
  return {"Oznaka",      "Profil", "hp", "bp", "tp",        "Sidro", "Razred",
          "hef",         "dh",     "th", "d0", "Masa [kg]", "eta",   "Mjerodavna provjera",
          "Kombinacija", "Stanje"};
}

std::string TekstStanja(const TSpojZgrade& S) {
  switch (S.Stanje) {
    case TStanjeSpoja::Zadovoljava:
      return "ZADOVOLJAVA";
    case TStanjeSpoja::ZadovoljavaUzUvjete:
      return "ZADOVOLJAVA UZ UVJETE";
    case TStanjeSpoja::NeZadovoljava:
      return "NE ZADOVOLJAVA";
    case TStanjeSpoja::Greska:
      break;
  }
  return "GREŠKA: " + S.Greska;
}

std::vector<std::string> RedakRasporeda(const TSpojZgrade& S) {
  if (S.Stanje == TStanjeSpoja::Greska) {
    // An error row holds only the label, the section and the state; the other cells are empty, so
    // that the row still has as many cells as the header.
    std::vector<std::string> r(ZaglavljeRasporeda().size());
    r.front() = S.Oznaka;
    r[1] = S.Profil;
    r.back() = TekstStanja(S);
    return r;
  }
  const TKandidat& k = S.Dimenzije;
  // Dimensions are shown in whole millimetres, and the mass with two decimals.
  const auto mm = [](double x) { return BrojUTekst(x, 0); };
  return {S.Oznaka,
          S.Profil,
          mm(k.Hp),
          mm(k.Bp),
          mm(k.Tp),
          std::string(TablicaSidara[k.Sidro].Naziv),
          std::string(RazrediSidara[k.Razred].Naziv),
          mm(k.Hef),
          mm(k.Dh),
          mm(k.Th),
          mm(k.D0),
          BrojUTekst(k.Masa, 2),
          TekstIskoristenosti(k.MaxEta),
          k.Mjerodavna,
          S.Kombinacija,
          TekstStanja(S)};
}

std::string RasporedCsv(const TZgrada& Z) {
  std::string t = RedakCsv(ZaglavljeRasporeda());
  for (const TSpojZgrade& S : Z.Spojevi)
    if (S.Gotov) t += RedakCsv(RedakRasporeda(S));
  return t;
}

std::string RasporedDocx(const TZgrada& Z, const std::string& gradevina, const std::string& datum) {
  TWordIzlaz W([](int) { return std::string(); }, datum, {gradevina, "Raspored"});
  W.Naslov(0, "Raspored sidrenih spojeva stupova");
  W.Odlomak("Građevina: " + Doslovno(gradevina));
  W.Odlomak("Datum: " + datum);
  const std::vector<std::string> zaglavlje = ZaglavljeRasporeda();
  W.PocetakTablice(static_cast<int>(zaglavlje.size()));
  // The right-aligned columns are the plate sizes (2–4), the anchor sizes (7–10), the mass (11)
  // and eta (12).
  W.DesniStupci({2, 3, 4, 7, 8, 9, 10, 11, 12});
  W.RedTablice(zaglavlje);
  for (const TSpojZgrade& S : Z.Spojevi) {
    if (!S.Gotov) continue;
    std::vector<std::string> r = RedakRasporeda(S);
    // The texts of the table and of the frame analysis are shown as typed.
    for (const std::size_t j : {std::size_t{0}, std::size_t{14}, r.size() - 1})
      r[j] = Doslovno(r[j]);
    TOblikReda oblik;
    // Joints that fail or could not be calculated are shaded.
    oblik.Sjena = S.Stanje == TStanjeSpoja::NeZadovoljava || S.Stanje == TStanjeSpoja::Greska;
    W.IstaknutiRed(r, oblik);
  }
  W.KrajTablice();
  W.Odlomak(
      "hp, bp, tp - duljina, širina i debljina ploče; hef - dubina sidrenja; dh, th - promjer i "
      "debljina glave sidra; d0 - promjer rupe u ploči (sve u mm); eta - najveća iskorištenost "
      "po svim kombinacijama, u mjerodavnoj provjeri i kombinaciji.");
  return W.Dokument();
}

std::string ZapisiZgradu(const std::string& mapa, const TZgrada& Z, const std::string& gradevina,
                         const TIzlazZgrade& I) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // Through ec, create_directories reports failure instead of throwing. The is_directory check
  // also catches a path that already exists as a file.
  fs::create_directories(mapa, ec);
  if (ec || !fs::is_directory(mapa))
    return "Mapa \"" + mapa + "\" se ne može napraviti: " + RazlogGreske(ec.value()) + ".";
  // Each path is announced to I.Pisem before it is written. An empty return from ZapisiIzlaz means
  // success.
  const auto zapisi = [&](const std::string& ime, const std::string& bajtovi) {
    const std::string put = (fs::path(mapa) / ime).string();
    if (I.Pisem) I.Pisem(put);
    return ZapisiIzlaz(put, bajtovi);
  };
  std::size_t j = 0;
  // After a cancel, j is the first joint not handled; otherwise it ends at the number of joints. A
  // write error returns at once, without a schedule and without setting I.Prodeno.
  for (; j < Z.Spojevi.size(); ++j) {
    if (I.Odustani && I.Odustani->load()) break;
    const TSpojZgrade& S = Z.Spojevi[j];
    // Joints whose table rows were faulty have no form and get no files, though they still appear
    // in the schedule.
    if (!S.Gotov || !S.ImaObrazac) continue;
    std::string poruka;
    const std::string tekst = TekstProjekta(S.Obrazac, {}, poruka);
    if (!poruka.empty())
      return "Datoteka \"" + (fs::path(mapa) / (S.ImeDatoteke + ".sid")).string() +
             "\" se ne može zapisati: " + poruka + ".";
    if (std::string g = zapisi(S.ImeDatoteke + ".sid", tekst); !g.empty()) return g;
    // A joint that did not calculate still gets its project file, but no report.
    if (I.Izvjestaji == TIzlazZgrade::Bez || S.Stanje == TStanjeSpoja::Greska) continue;
    // The report comes from a fresh calculation of the saved form, so it matches the file beside
    // it.
    const TSpoj spoj = IzracunajObrazac(S.Obrazac);
    std::string bajtovi = IzvjestajUWordBajtovi(spoj.Ulaz, spoj.Rez, I.Datum, DodatakSpoja(spoj));
    std::string nastavak = ".docx";
    if (I.Izvjestaji == TIzlazZgrade::Pdf) {
      std::string pdf;
      // Without a converter, PDF output stops with a message.
      if (std::string g = I.UPdf ? I.UPdf(bajtovi, pdf) : std::string("PDF se ne može napraviti.");
          !g.empty())
        return g;
      bajtovi.swap(pdf);
      nastavak = ".pdf";
    }
    if (std::string g = zapisi(S.ImeDatoteke + nastavak, bajtovi); !g.empty()) return g;
  }
  if (I.Prodeno) *I.Prodeno = j;
  // Stopped: the schedule names only the joints written, so that it never lists a missing file.
  TZgrada zapisani;
  const TZgrada* raspored = &Z;
  // Only after a cancel is the copy made; joints from j on are unmarked so that the schedule
  // leaves them out.
  if (j < Z.Spojevi.size()) {
    zapisani = Z;
    zapisani.Odustao = true;
    for (std::size_t k = j; k < zapisani.Spojevi.size(); ++k) zapisani.Spojevi[k].Gotov = false;
    raspored = &zapisani;
  }
  if (std::string g = zapisi("raspored.csv", RasporedCsv(*raspored)); !g.empty()) return g;
  return zapisi("raspored.docx", RasporedDocx(*raspored, gradevina, I.Datum));
}
