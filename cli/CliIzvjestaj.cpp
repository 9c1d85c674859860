// dunvek-cli izvjestaj: the calculation report of one joint, as plain text (one line per item
// of the report), as a Word document or as that document converted to PDF.
#include <exception>
#include <filesystem>
#include <new>
#include <optional>
#include <ostream>

#include "Cli.h"
#include "Dijagram.h"
#include "DodatakIzvjestaja.h"
#include "Izvjestaj.h"
#include "PdfIzvjestaj.h"
#include "SigurnoPisanje.h"
#include "TekstIzlaz.h"
#include "WordIzvjestaj.h"

namespace {
struct TOpcijeIzvjestaja {
  std::optional<std::string> Datoteka;          // the project file; the default joint without one
  std::string Format = "docx";                  // "tekst", "docx" or "pdf"
  std::optional<std::string> Izlaz;             // -o: the document to write
  std::optional<std::string> Datum;             // replaces today's date
  std::optional<std::string> Kombinacije;       // a CSV file that replaces the file's combinations
  bool TlakNegativan = false;                   // that file gives compression negative
  std::optional<std::string> Tvrtka;            // the firm's file instead of the user's
  std::optional<TParametarDijagrama> Dijagram;  // the diagram after the summary
};

// Reads the options; an empty text or the reason the command line is wrong.
std::string ProcitajOpcije(const TArgumenti& a, TOpcijeIzvjestaja& opc) {
  for (std::size_t i = 0; i < a.size(); ++i) {
    const std::string& arg = a[i];
    const bool imaVrijednost = i + 1 < a.size();
    if (arg == "--format" || arg == "-o" || arg == "--datum" || arg == "--kombinacije" ||
        arg == "--dijagram" || arg == "--tvrtka") {
      if (!imaVrijednost) return "Opcija " + arg + " traži vrijednost.";
      const std::string& v = a[++i];
      if (arg == "--format") {
        if (v != "tekst" && v != "docx" && v != "pdf") return "Nepoznat format izvještaja: " + v;
        opc.Format = v;
      } else if (arg == "-o") {
        opc.Izlaz = v;
      } else if (arg == "--kombinacije") {
        opc.Kombinacije = v;
      } else if (arg == "--tvrtka") {
        opc.Tvrtka = v;
      } else if (arg == "--dijagram") {
        opc.Dijagram = ParametarDijagrama(v);
        if (!opc.Dijagram)
          return "Nepoznat parametar dijagrama: " + v + " (zadajte " + PopisParametaraDijagrama() +
                 ")";
      } else {
        opc.Datum = v;
      }
    } else if (arg == OpcijaTlakNegativan) {
      opc.TlakNegativan = true;
    } else if (arg.size() > 1 && arg[0] == '-') {
      return "Nepoznata opcija: " + arg;
    } else if (opc.Datoteka) {
      return "Naredba izvjestaj prima samo jednu datoteku.";
    } else {
      opc.Datoteka = arg;
    }
  }
  if (opc.Format == "tekst" && opc.Izlaz) return "Opcija -o vrijedi samo za Word i PDF izlaz.";
  return "";
}

int NapisiTekst(const TSpoj& S, const std::string& datum, const TDodatakIzvjestaja& D,
                TCliOkolina& o) {
  TTekstIzlaz izlaz(o.out);
  NapisiIzvjestaj(izlaz, S.Ulaz, S.Rez, datum, D);
  o.out.flush();
  if (!o.out) {
    o.err << "Izvještaj se ne može ispisati.\n";
    return IzlazDatoteka;
  }
  return IzlazOk;
}

// The Word document, or with --format pdf the same document converted by LibreOffice.
int NapisiDokument(const TOpcijeIzvjestaja& opc, const TSpoj& S, const std::string& datum,
                   const TDodatakIzvjestaja& D, TCliOkolina& o) {
  const bool uPdf = opc.Format == "pdf";
  const std::string ime =
      opc.Izlaz ? *opc.Izlaz : ZadanoImeIzvjestaja(S.Ulaz.Ozn, uPdf ? ".pdf" : ".docx");
  // The document must never replace the project file it was made from, whatever the path says.
  std::error_code ec;
  if (opc.Datoteka && std::filesystem::equivalent(ime, *opc.Datoteka, ec)) {
    o.err << "Izvještaj bi prebrisao projektnu datoteku " << *opc.Datoteka
          << "; odaberite drugo ime opcijom -o.\n";
    return IzlazDatoteka;
  }
  std::string greska;
  try {
    std::string bajtovi = IzvjestajUWordBajtovi(S.Ulaz, S.Rez, datum, D);
    if (uPdf) {
      std::string pdf;
      o.err << TekstPretvorbe << std::endl;
      // Ctrl+C or a SIGTERM while LibreOffice runs stops it and removes its folder; the command
      // then ends with status 3 and writes nothing, also when the signal comes as it finishes.
      const TPrekidPretvorbe prekid;
      std::string e;
      {
        const TPrekidSignalom signali(prekid);
        e = DocxUPdf(bajtovi, pdf, o.LibreOffice, 180, &prekid);
      }
      if (e.empty() && prekid.Prekinuto()) e = TekstPrekinutePretvorbe;
      if (!e.empty()) {
        o.err << e << '\n';
        return IzlazDatoteka;
      }
      bajtovi.swap(pdf);
    }
    greska = ZapisiIzlaz(ime, bajtovi);
  } catch (const std::bad_alloc&) {
    o.err << "Nema dovoljno memorije za " << (uPdf ? "PDF" : "Word dokument") << " " << ime
          << ".\n";
    return IzlazDatoteka;
  } catch (const std::exception& e) {
    o.err << e.what() << '\n';
    return IzlazDatoteka;
  }
  if (!greska.empty()) {
    o.err << greska << '\n';
    return IzlazDatoteka;
  }
  o.out << "Izvještaj je zapisan u datoteku " << ime << '\n';
  return IzlazOk;
}
}  // namespace

int CliIzvjestaj(const TArgumenti& a, TCliOkolina& o) {
  TOpcijeIzvjestaja opc;
  if (const std::string greska = ProcitajOpcije(a, opc); !greska.empty()) {
    o.err << greska << "\n\n" << TekstPomoci;
    return IzlazNaredba;
  }
  std::optional<TIzvorKombinacija> izvor;
  if (const std::string g = IzvorKombinacija(opc.Kombinacije, opc.TlakNegativan, izvor); !g.empty())
    return PogresnaNaredba(o, g);
  TSpoj S;
  if (const int status = SpojZaIzlaz(opc.Datoteka, izvor, S, o); status != IzlazOk) return status;
  const std::string datum = opc.Datum ? *opc.Datum : DanasnjiDatum();
  TDodatakIzvjestaja D = DodatakSpoja(S);
  // The firm of the title block: the file given, which must be read, or the user's, which may be
  // missing (no firm entered yet) and whose fault does not stop the report.
  TTvrtka T;
  if (opc.Tvrtka) {
    if (const std::string g = UcitajTvrtku(*opc.Tvrtka, T); !g.empty()) {
      o.err << g << '\n';
      return IzlazDatoteka;
    }
  } else if (const std::string d = DatotekaTvrtke();
             !d.empty() && std::filesystem::exists(std::filesystem::path(d))) {
    if (const std::string g = UcitajTvrtku(d, T); !g.empty()) o.err << g << '\n';
  }
  std::string upozorenje;
  D.Naslovnica = NaslovnicaSpoja(T, S.Obrazac, o.LogoUPng, upozorenje);
  if (!upozorenje.empty()) o.err << upozorenje << '\n';
  std::optional<TDijagram> dijagram;
  if (opc.Dijagram) {
    // The joint passed its validation above, so the diagram has no input errors.
    dijagram = IzracunajDijagram(S.Ulaz, S.Kombinacije, *opc.Dijagram);
    D.Dijagram = &*dijagram;
  }
  if (opc.Format == "tekst") return NapisiTekst(S, datum, D, o);
  return NapisiDokument(opc, S, datum, D, o);
}
