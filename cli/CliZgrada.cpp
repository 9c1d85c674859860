// dunvek-cli zgrada REAKCIJE.csv --predlozak SPOJ.sid -o MAPA [--dimenzioniraj [--ploca]]
//                  [--izvjestaj docx|pdf] [--datum TEKST] [--tlak-negativan]
#include <algorithm>
#include <filesystem>
#include <optional>
#include <ostream>

#include "Cli.h"
#include "CliNapredak.h"
#include "Izvjestaj.h"
#include "PdfIzvjestaj.h"
#include "UcitajSpoj.h"
#include "UvozKombinacija.h"
#include "Zgrada.h"

namespace {

// Command-line choices. Reakcije, Predlozak and Mapa are required, Datum falls back to today, and
// Izvjestaji stays Bez without --izvjestaj.
struct TOpcijeZgrade {
  std::optional<std::string> Reakcije, Predlozak, Mapa, Datum;
  bool Dimenzioniraj = false, Ploca = false, TlakNegativan = false;
  TIzlazZgrade::TIzvjestaji Izvjestaji = TIzlazZgrade::Bez;
};

// Reads the options; an empty text or the reason the command line is wrong.
std::string ProcitajOpcije(const TArgumenti& a, TOpcijeZgrade& opc) {
  for (std::size_t i = 0; i < a.size(); ++i) {
    const std::string& arg = a[i];
    if (arg == "--predlozak" || arg == "-o" || arg == "--izvjestaj" || arg == "--datum") {
      // An option that takes a value cannot be the last word of the command line.
      if (i + 1 == a.size()) return "Opcija " + arg + " traži vrijednost.";
      const std::string& v = a[++i];
      if (arg == "--predlozak") {
        opc.Predlozak = v;
      } else if (arg == "-o") {
        opc.Mapa = v;
      } else if (arg == "--datum") {
        opc.Datum = v;
      } else if (v == "docx" || v == "pdf") {
        opc.Izvjestaji = v == "docx" ? TIzlazZgrade::Docx : TIzlazZgrade::Pdf;
      } else {
        return "Nepoznat format izvještaja: " + v + " (zadajte docx ili pdf)";
      }
    } else if (arg == "--dimenzioniraj") {
      opc.Dimenzioniraj = true;
    } else if (arg == "--ploca") {
      opc.Ploca = true;
    } else if (arg == OpcijaTlakNegativan) {
      opc.TlakNegativan = true;
    } else if (arg.size() > 1 && arg.front() == '-') {
      return "Nepoznata opcija naredbe zgrada: " + arg;
    } else if (opc.Reakcije) {
      return "Naredba zgrada čita jednu tablicu reakcija, a zadane su dvije: " + *opc.Reakcije +
             " i " + arg;
    } else {
      opc.Reakcije = arg;
    }
  }
  if (!opc.Reakcije) return "Naredba zgrada traži tablicu reakcija (REAKCIJE.csv).";
  if (!opc.Predlozak) return "Naredba zgrada traži predložak spoja: --predlozak SPOJ.sid.";
  if (!opc.Mapa) return "Naredba zgrada traži izlaznu mapu: -o MAPA.";
  // --ploca only sets the dimensioning search, so given alone it is refused.
  if (opc.Ploca && !opc.Dimenzioniraj) return "Opcija --ploca vrijedi samo uz --dimenzioniraj.";
  return {};
}

// The exit status of one joint.
int StatusSpoja(const TSpojZgrade& S) {
  // An input error ranks above not satisfying; a joint with no candidates counts as not satisfying
  // whatever its state.
  if (S.Stanje == TStanjeSpoja::Greska) return IzlazGreskeUlaza;
  if (S.Stanje == TStanjeSpoja::NeZadovoljava || S.BezKandidata) return IzlazNeZadovoljava;
  return IzlazOk;
}

}  // namespace

// Loads the template joint and the reactions table, computes every joint of the building and
// reports joint faults. It then writes the folder with the schedule and any reports. The status is
// the highest joint status unless writing fails.
int CliZgrada(const TArgumenti& a, TCliOkolina& o) {
  TOpcijeZgrade opc;
  if (const std::string greska = ProcitajOpcije(a, opc); !greska.empty())
    return PogresnaNaredba(o, greska);

  TObrazac predlozak;
  // The template is read without a replacement combination source, and a failure here is always a
  // file fault.
  if (std::string greska = UcitajObrazac(*opc.Predlozak, std::nullopt, predlozak);
      !greska.empty()) {
    o.err << greska << '\n';
    return IzlazDatoteka;
  }
  std::vector<TReakcijeSpoja> reakcije;
  TOpcijeUvoza uvoz;
  uvoz.TlakNegativan = opc.TlakNegativan;
  bool necitljiva = false;
  if (std::string greska = UveziReakcije(*opc.Reakcije, reakcije, uvoz, &necitljiva);
      !greska.empty()) {
    // A table that cannot be read is a file's fault; one whose content is wrong, the input's.
    o.err << greska << '\n';
    return necitljiva ? IzlazDatoteka : IzlazGreskeUlaza;
  }

  TPostavkeZgrade P;
  P.Dimenzioniraj = opc.Dimenzioniraj;
  P.Pretraga.Ploca = opc.Ploca;
  std::optional<TNapredakNaTerminalu> napredak;
  // Progress is shown only on a terminal; the callback reaches the object through the optional,
  // captured by reference.
  if (o.TerminalGresaka) {
    napredak.emplace(o.err);
    P.Napredak = [&napredak](int gotovo, int ukupno) { (*napredak)(gotovo, ukupno); };
  }
  const TZgrada Z = ProracunajZgradu(predlozak, reakcije, P);
  // Destroying the progress object clears its line before the messages for each joint are written.
  napredak.reset();

  int status = IzlazOk;
  for (const TSpojZgrade& S : Z.Spojevi) {
    // Every joint is reported and the highest status is kept, so one failure does not hide others.
    status = std::max(status, StatusSpoja(S));
    if (S.Stanje == TStanjeSpoja::Greska)
      o.err << S.Oznaka << ": " << S.Greska << '\n';
    else if (S.BezKandidata)
      o.err << S.Oznaka << ": " << S.Napomena << " Zadržan je spoj predloška.\n";
  }

  TIzlazZgrade I;
  I.Izvjestaji = opc.Izvjestaji;
  I.Datum = opc.Datum ? *opc.Datum : DanasnjiDatum();
  // Ctrl+C or a SIGTERM while LibreOffice converts a report stops it; the reports written before
  // stay, and the command ends with status 3.
  const TPrekidPretvorbe prekid;
  // Signal handling is installed only for PDF, where LibreOffice runs, and it is removed right
  // after writing.
  std::optional<TPrekidSignalom> signali;
  if (opc.Izvjestaji == TIzlazZgrade::Pdf) {
    signali.emplace(prekid);
    o.err << TekstPretvorbe << std::endl;
    // Captures o and prekid by reference; both live until ZapisiZgradu returns.
    I.UPdf = [&](const std::string& docx, std::string& pdf) {
      std::string e = DocxUPdf(docx, pdf, o.LibreOffice, 180, &prekid);
      // A conversion that finished while a signal arrived is still reported as interrupted.
      if (e.empty() && prekid.Prekinuto()) e = TekstPrekinutePretvorbe;
      return e;
    };
  }
  // The template's plGrad field is passed on for the written output.
  const std::string greska = ZapisiZgradu(*opc.Mapa, Z, predlozak.Polja[plGrad], I);
  signali.reset();
  if (!greska.empty()) {
    o.err << greska << '\n';
    return IzlazDatoteka;
  }
  // Names the schedule files in the output folder, with raspored.docx beside raspored.csv.
  o.out << "Spojeva: " << Z.Spojevi.size() << "; raspored je zapisan u "
        << (std::filesystem::path(*opc.Mapa) / "raspored.csv").string() << " i raspored.docx\n";
  o.out.flush();
  return status;
}
