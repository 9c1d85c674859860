/*
 * Dispatches the command line of dunvek-cli and holds the helpers its commands share. IzvrsiCli
 * takes the command from argv[1] and answers the help words itself. Any other command is looked up
 * in a table and run through BezIznimke, so an exception becomes a message and status 3 instead of
 * leaving the program. Commands check the --kombinacije and --tlak-negativan pair with
 * IzvorKombinacija before SpojZaIzlaz loads and calculates the joint, and StatusIzlaza turns the
 * loading outcome into an exit status. PogresnaNaredba, NastavakDatoteke and SirinaSlike serve the
 * commands' argument parsing.
 */
#include "Cli.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <new>
#include <ostream>
#include <string_view>
#include <utility>

#include "Brojevi.h"
#include "Sazetak.h"
#include "Skice.h"

// Written to standard output when help is asked for. When the command is missing or unknown it
// goes to standard error with status 4. Its closing list of exit statuses describes the Izlaz
// constants of Cli.h.
const char* const TekstPomoci =
    "Dunvek - sidrenje čeličnog stupa u betonski temelj (HRN EN 1993-1-8, HRN EN 1992-4)\n"
    "\n"
    "Upotreba:\n"
    "  dunvek-cli proracun [DATOTEKA.sid ...] [--kombinacije K.csv [--tlak-negativan]]\n"
    "                      [--format csv]\n"
    "      Proračuna spoj iz svake datoteke (bez datoteke zadani spoj) za svaku njegovu\n"
    "      kombinaciju opterećenja i ispiše sažetak ovojnice; s više datoteka pred\n"
    "      svakim sažetkom stoji redak s imenom datoteke. --kombinacije zamijeni\n"
    "      kombinacije spoja onima iz CSV datoteke (stupci Naziv, NEd ili N, MEd ili\n"
    "      My, VEd ili Vz, u kN i kNm); --tlak-negativan okrene predznak NEd datoteke\n"
    "      u kojoj je tlak negativan, kako ga zapisuju programi za proračun okvira.\n"
    "      Svaka naredba koja prima --kombinacije prima i --tlak-negativan.\n"
    "      --format csv ispiše Kombinacija;Provjera;Ed;Rd;eta za mjerodavne provjere\n"
    "      svake kombinacije.\n"
    "  dunvek-cli spremi DATOTEKA.sid [--ucitaj IZVOR.sid] [--kombinacije K.csv]\n"
    "                    [--polje KLJUČ=VRIJEDNOST ...]\n"
    "      Zapiše zadani spoj (s --ucitaj spoj iz datoteke IZVOR.sid) u datoteku;\n"
    "      --kombinacije mu zamijeni kombinacije opterećenja, a --polje mijenja jedan\n"
    "      ključ (npr. Hp=450, Profil=27, Rasp=0; podaci projekta za zaglavlje\n"
    "      izvještaja: BrojProjekta, Revizija, DatumRevizije, Investitor, Lokacija).\n"
    "      U postojećoj datoteci zamijeni sve unose spoja, a ostale retke zadrži.\n"
    "  dunvek-cli skica N [DATOTEKA.sid] -o IZLAZ.svg|IZLAZ.png [--sirina PIKSELA]\n"
    "  dunvek-cli skica N [DATOTEKA.sid] --format zapis\n"
    "      Nacrta skicu N (1 do 5) proračunatog spoja kao SVG ili PNG (širina PNG-a\n"
    "      zadano 1200 piksela) ili ispiše pozive crtanja, jedan po retku; crta\n"
    "      mjerodavnu kombinaciju, a --kombinacija NAZIV zadanu. Prima i\n"
    "      --kombinacije K.csv.\n"
    "  dunvek-cli izvjestaj [DATOTEKA.sid] --format tekst [--datum TEKST]\n"
    "  dunvek-cli izvjestaj [DATOTEKA.sid] [--format docx|pdf] [-o IZLAZ]\n"
    "                       [--datum TEKST] [--tvrtka TVRTKA.ini]\n"
    "      Ispiše izvještaj proračuna kao tekst ili ga zapiše kao Word dokument ili\n"
    "      PDF (PDF pretvorbom u LibreOfficeu; zadano ime prema oznaci spoja);\n"
    "      --datum zamjenjuje današnji datum. Prima i --kombinacije K.csv;\n"
    "      --dijagram PARAMETAR doda dijagram iskorištenosti nakon sažetka provjera.\n"
    "      Na prvoj stranici je zaglavlje s tvrtkom (odjeljak [Tvrtka] datoteke\n"
    "      dunvek/tvrtka.ini u mapi postavki korisnika, ili datoteke --tvrtka: Naziv,\n"
    "      Adresa, Logo) i podacima projekta iz datoteke spoja.\n"
    "  dunvek-cli dimenzioniraj [DATOTEKA.sid] [--kombinacije K.csv] [--ploca]\n"
    "                           [-o NOVI.sid] [--format csv]\n"
    "      Nađe najlakši spoj koji zadovoljava sve kombinacije: debljinu ploče, sidro,\n"
    "      razred sidra i dubinu sidrenja (s --ploca i veličinu ploče i položaj\n"
    "      sidara); ispiše pet najlakših kandidata i potrebnu debljinu ploče. -o\n"
    "      zapiše najlakšeg: spoj s promijenjenim poljima dimenzioniranja.\n"
    "      Status 0 kad neki kandidat zadovoljava, 1 kad nijedan.\n"
    "  dunvek-cli dijagram PARAMETAR [DATOTEKA.sid] [--kombinacije K.csv]\n"
    "                      -o IZLAZ.svg|IZLAZ.png [--sirina PIKSELA]\n"
    "                      [--velicina eta|sjini]\n"
    "      Nacrta iskorištenost svake provjere (ovojnica kombinacija) u ovisnosti o\n"
    "      parametru tp, hef, sidro, razred ili lambda (faktor opterećenja 0 do 2);\n"
    "      --velicina sjini crta početnu krutost spoja Sj,ini [kNm/rad] (najmanju po\n"
    "      kombinacijama) s granicom krutog spoja, prema tp, hef, sidro ili razred.\n"
    "  dunvek-cli zgrada REAKCIJE.csv --predlozak SPOJ.sid -o MAPA\n"
    "                   [--dimenzioniraj [--ploca]] [--izvjestaj docx|pdf] [--datum TEKST]\n"
    "                   [--tlak-negativan]\n"
    "      Proračuna sve spojeve zgrade: tablica reakcija (stupci Oznaka, NEd, MEd,\n"
    "      VEd, po želji Profil i Naziv) daje svakom spoju oznaku, profil i\n"
    "      kombinacije (--tlak-negativan kao uz --kombinacije), a sve ostalo uzima iz\n"
    "      predloška. S --dimenzioniraj svaki spoj zamijeni najlakšim kandidatom koji\n"
    "      zadovoljava. U MAPU zapiše .sid svakog spoja, raspored.csv i\n"
    "      raspored.docx, a s --izvjestaj i izvještaj svakog spoja. Status 0 kad svi\n"
    "      spojevi zadovoljavaju, 1 kad neki ne zadovoljava, 2 kad neki ima pogreške\n"
    "      u ulaznim podacima.\n"
    "  dunvek-cli --help | -h | pomoc\n"
    "      Ispiše ovu pomoć.\n"
    "\n"
    "Izlazni status: 0 sve provjere svih kombinacija zadovoljavaju (spremi, skica i\n"
    "izvjestaj: zapis je gotov), 1 neka provjera ne zadovoljava, 2 pogreške u\n"
    "ulaznim podacima, 3 datoteka se ne može pročitati ili zapisati, 4 pogrešna\n"
    "naredba.\n";

// Each of the four outcomes has its own status; the switch has no default, so a compiler can warn
// when an outcome is added without a case.
int StatusIzlaza(TIshod ishod) {
  switch (ishod) {
    case TIshod::Zadovoljava:
      return IzlazOk;
    case TIshod::NeZadovoljava:
      return IzlazNeZadovoljava;
    case TIshod::GreskeUlaza:
      return IzlazGreskeUlaza;
    case TIshod::DatotekaNecitljiva:
      return IzlazDatoteka;
  }
  // Reached only when `ishod` holds a value that is none of the named outcomes; it is then treated
  // as an unreadable file.
  return IzlazDatoteka;
}

int PogresnaNaredba(TCliOkolina& o, const std::string& poruka) {
  o.err << poruka << "\n";
  return IzlazNaredba;
}

// Only '/' separates folders, and a dot before the last '/' belongs to a folder. For example
// "izlaz/Slika.PNG" gives "png", "mapa.v2/crtez" gives "", and "ime." gives "" because nothing
// follows the dot.
std::string NastavakDatoteke(const std::string& datoteka) {
  const std::size_t kosa = datoteka.find_last_of('/');
  const std::size_t tocka = datoteka.find_last_of('.');
  if (tocka == std::string::npos || (kosa != std::string::npos && tocka < kosa)) return "";
  std::string n = datoteka.substr(tocka + 1);
  std::transform(n.begin(), n.end(), n.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return n;
}

// On a failed read `sirina` keeps its earlier value. The message repeats the allowed range and the
// rejected text, so "0" or "12a" are both reported with the limits.
int SirinaSlike(const std::string& v, int& sirina, TCliOkolina& o) {
  const std::optional<int> s = TekstUCijeliBroj(v);
  if (!s || *s < MinSirinaSlike || *s > MaxSirinaSlike)
    return PogresnaNaredba(o, "Širina slike mora biti cijeli broj od " +
                                  std::to_string(MinSirinaSlike) + " do " +
                                  std::to_string(MaxSirinaSlike) + " piksela: " + v);
  sirina = *s;
  return IzlazOk;
}

std::string IzvorKombinacija(const std::optional<std::string>& datoteka, bool tlakNegativan,
                             std::optional<TIzvorKombinacija>& izvor) {
  // Cleared first, so a value left in `izvor` by an earlier call never survives into a command
  // that has no --kombinacije.
  izvor.reset();
  if (!datoteka) {
    if (tlakNegativan)
      return "Opcija " + std::string(OpcijaTlakNegativan) + " vrijedi samo uz --kombinacije K.csv.";
    return {};
  }
  // The file name is taken as given; whether it can be read is checked only when the joint is
  // loaded.
  izvor = TIzvorKombinacija{*datoteka, {}};
  izvor->Opcije.TlakNegativan = tlakNegativan;
  return {};
}

int SpojZaIzlaz(const std::optional<std::string>& datoteka,
                const std::optional<TIzvorKombinacija>& kombinacije, TSpoj& S, TCliOkolina& o) {
  // S is overwritten whole, so the caller's earlier contents do not matter.
  S = UcitajSpoj(datoteka, kombinacije);
  if (!S.Greska.empty()) {
    o.err << S.Greska << '\n';
    // A load failure keeps its own status (unreadable file 3, input errors 2), taken from the
    // outcome rather than fixed here.
    return StatusIzlaza(S.Ishod);
  }
  // A sketch or report of a joint with input errors would show sizes the calculation refused.
  if (!S.Ovojnica.Ok) {
    // The summary lines carry the envelope's list of input errors, so the user sees why nothing
    // was drawn or written.
    for (const std::string& red : IspisiSazetak(S.Ovojnica, S.Kombinacije, S.Rez))
      o.err << red << '\n';
    return IzlazGreskeUlaza;
  }
  return IzlazOk;
}

// The handlers are ordered from most to least specific: bad_alloc derives from std::exception, so
// it must be caught first to get its own message.
int BezIznimke(const std::string& naredba, TCliOkolina& o, const std::function<int()>& izvrsi) {
  // The output so far stays as written; the message closes it on a line of its own.
  const auto prekini = [&](const std::string& razlog) {
    // Flushes what the command already wrote to standard output before the message goes to
    // standard error, so the output comes first when both streams are shown together.
    o.out.flush();
    o.err << "Naredba " << naredba << " je prekinuta: " << razlog << '\n';
    return IzlazDatoteka;
  };
  try {
    return izvrsi();
  } catch (const std::bad_alloc&) {
    return prekini("nema dovoljno memorije.");
  } catch (const std::exception& e) {
    return prekini(std::string("pogreška sustava (") + e.what() + ").");
  } catch (...) {
    return prekini("nepoznata pogreška.");
  }
}

// The arguments passed to a command are argv[2] onward, so the command never sees its own name.
// With fewer than two entries there is no command, and the help goes to standard error with status
// 4.
int IzvrsiCli(int argc, const char* const* argv, TCliOkolina& o) {
  if (argc < 2) {
    o.err << TekstPomoci;
    return IzlazNaredba;
  }
  const std::string naredba = argv[1];
  const TArgumenti a(argv + 2, argv + argc);
  if (naredba == "--help" || naredba == "-h" || naredba == "pomoc") {
    o.out << TekstPomoci;
    return IzlazOk;
  }
  // A new command needs a row here and a paragraph in TekstPomoci. Names are compared exactly, so
  // letter case matters.
  const std::pair<const char*, int (*)(const TArgumenti&, TCliOkolina&)> naredbe[] = {
      {"proracun", CliProracun},
      {"spremi", CliSpremi},
      {"skica", CliSkica},
      {"izvjestaj", CliIzvjestaj},
      {"dimenzioniraj", CliDimenzioniraj},
      {"dijagram", CliDijagram},
      {"zgrada", CliZgrada},
  };
  for (const auto& [ime, izvrsi] : naredbe)
    if (naredba == ime) return BezIznimke(naredba, o, [&a, &o, f = izvrsi] { return f(a, o); });
  o.err << "Nepoznata naredba: " << naredba << "\n\n" << TekstPomoci;
  return IzlazNaredba;
}
