/*
 * Writes a project file from the command line. Every --polje key is tried at once on a scratch
 * default form, so a bad key fails before any file is read. The base form is then loaded from
 * --ucitaj or with no file, and the keys are set on it in the order given. The result is checked
 * for values the file format cannot hold before SpremiProjekt writes it. PostaviKljuc looks the
 * key up in four tables in turn (fields, lists, project data and checkboxes), and the first match
 * wins.
 */
#include "Cli.h"

#include <ostream>
#include <string_view>

#include "Brojevi.h"
#include "Katalozi.h"
#include "Obrazac.h"
#include "ProjektnaDatoteka.h"
#include "ZnakoviUtf8.h"

namespace {

// Sets one key of the form; an empty text, or the reason the key or value is refused.
std::string PostaviKljuc(TObrazac& O, std::string_view zadano) {
  // Splits at the first '=' only, so "a=b=c" sets key a to b=c, and an empty value is allowed.
  const std::size_t jednako = zadano.find('=');
  if (jednako == std::string_view::npos)
    return "--polje traži oblik KLJUČ=VRIJEDNOST, a zadano je: " + std::string(zadano);
  const std::string_view kljuc = zadano.substr(0, jednako);
  const std::string vrijednost(zadano.substr(jednako + 1));
  // Keys match without regard to letter case.
  for (int i = 0; i < BrojPolja; ++i) {
    if (!JednakoBezVelicine(kljuc, KljuceviPolja[i])) continue;
    // The two texts take anything; every other field must hold a number.
    if (i >= 2 && !TekstUBroj(vrijednost))
      return "Neispravan broj za ključ " + std::string(KljuceviPolja[i]) + " (" +
             std::string(OpisiPolja[i].Opis) + "): " + vrijednost;
    O.Polja[i] = vrijednost;
    return {};
  }
  for (int k = 0; k < BrojPopisa; ++k) {
    if (!JednakoBezVelicine(kljuc, KljuceviPopisa[k])) continue;
    const std::optional<int> red = TekstUCijeliBroj(vrijednost);
    // The value must be an integer row inside list k, from 0 to its length minus one.
    if (!red || !UPopisu(k, *red))
      return "Ključ " + std::string(KljuceviPopisa[k]) + " traži redak od 0 do " +
             std::to_string(DuljinePopisa[k] - 1) + ", a zadano je: " + vrijednost;
    O.Odabir[k] = *red;
    return {};
  }
  for (int k = 0; k < BrojPodatakaProjekta; ++k) {
    if (!JednakoBezVelicine(kljuc, KljuceviProjekta[k])) continue;
    O.Projekt[k] = vrijednost;
    return {};
  }
  for (int k = 0; k < BrojKvacica; ++k) {
    if (!JednakoBezVelicine(kljuc, KljuceviKvacica[k])) continue;
    // Only the exact texts 0 and 1 are accepted.
    if (vrijednost != "0" && vrijednost != "1")
      return "Ključ " + std::string(KljuceviKvacica[k]) +
             " traži 0 ili 1, a zadano je: " + vrijednost;
    O.Oznake[k] = vrijednost == "1";
    return {};
  }
  return "Nepoznat ključ: " + std::string(kljuc);
}

}  // namespace

int CliSpremi(const TArgumenti& a, TCliOkolina& o) {
  std::optional<std::string> datoteka, izvor, kombinacije;
  // The keys are checked at once on a scratch form, and set in their order once the joint is
  // loaded.
  std::vector<std::string> polja;
  bool tlakNegativan = false;
  TObrazac proba = ZadaniObrazac();
  for (std::size_t i = 0; i < a.size(); ++i) {
    const std::string& arg = a[i];
    std::string greska;
    if (arg == "--polje" || arg == "--ucitaj" || arg == "--kombinacije") {
      if (i + 1 == a.size())
        greska = arg == "--polje" ? "--polje traži KLJUČ=VRIJEDNOST"
                                  : "Opcija " + arg + " traži ime datoteke.";
      else if (arg == "--polje")
        greska = PostaviKljuc(proba, polja.emplace_back(a[++i]));
      else
        (arg == "--ucitaj" ? izvor : kombinacije) = a[++i];
    } else if (arg.rfind("--polje=", 0) == 0) {
      // Skips the eight characters of --polje= to leave KEY=VALUE.
      greska = PostaviKljuc(proba, polja.emplace_back(arg.substr(8)));
    } else if (arg == OpcijaTlakNegativan) {
      tlakNegativan = true;
    } else if (arg.size() > 1 && arg.front() == '-') {
      greska = "Nepoznata opcija naredbe spremi: " + arg;
    } else if (datoteka) {
      greska =
          "Naredba spremi zapisuje jednu datoteku, a zadane su dvije: " + *datoteka + " i " + arg;
    } else {
      datoteka = arg;
    }
    if (!greska.empty()) {
      o.err << greska << '\n';
      return IzlazNaredba;
    }
  }
  if (!datoteka) {
    o.err << "Naredba spremi traži ime datoteke: dunvek-cli spremi DATOTEKA.sid\n";
    return IzlazNaredba;
  }
  std::optional<TIzvorKombinacija> izvorK;
  if (const std::string g = IzvorKombinacija(kombinacije, tlakNegativan, izvorK); !g.empty())
    return PogresnaNaredba(o, g);
  TObrazac O;
  // The status on a failed load comes from ishod, which starts as an unreadable file.
  TIshod ishod = TIshod::DatotekaNecitljiva;
  if (const std::string greska = UcitajObrazac(izvor, izvorK, O, &ishod); !greska.empty()) {
    o.err << greska << '\n';
    return StatusIzlaza(ishod);
  }
  // The results are ignored: every check depends only on key and value, so each one already passed
  // on the scratch form. A repeated key ends with its last value.
  for (const std::string& polje : polja) PostaviKljuc(O, polje);
  // A value the file cannot hold is a fault of the command line, found before anything is
  // written.
  std::string poruka;
  // The file text itself is discarded; only the message is used.
  TekstProjekta(O, {}, poruka);
  if (!poruka.empty()) {
    o.err << "Vrijednost se ne može zapisati: " << poruka << ".\n";
    return IzlazNaredba;
  }
  if (const std::string greska = SpremiProjekt(*datoteka, O); !greska.empty()) {
    o.err << greska << '\n';
    return IzlazDatoteka;
  }
  return IzlazOk;
}
