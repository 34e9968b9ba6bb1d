/*
 * Reads a lab's JSON record into a Lab and gathers what is wrong with it. lireParametres() parses
 * the text and hands the document to a Lecteur, whose small readers each take one key, write into
 * the field they are given and report to one shared Reporter. An error doesn't stop the reading,
 * so one pass can list several problems. An absent optional key mostly leaves the field at its
 * default. The Lab comes back even when problems were found, so the caller must look at the
 * problem list before using it.
 */
#include "lecture_parametres.h"

#include <optional>
#include <utility>

#include "kit/briques_parametres.h"
#include "platform/core/json_document.h"
#include "platform/core/json_object.h"
#include "platform/core/reporter.h"

namespace lab_modules {

namespace {

using rt::detail::Json;
using rt::detail::JsonObject;
using rt::detail::sub;

// A table from the spelling used in the JSON to the value it stands for. It is searched from the
// top, and its order is also the order in which an error message lists the permitted names.
template <typename T>
using Noms = std::vector<std::pair<const char*, T>>;

const Noms<kit::FormeBilan> kFormes = {
    {"Sur20", kit::FormeBilan::Sur20}, {"TotalEtNote", kit::FormeBilan::TotalEtNote}, {"Serie", kit::FormeBilan::Serie}};
const Noms<kit::VarianteBarre> kBarres = {{"Standard", kit::VarianteBarre::Standard},
                                          {"TC311", kit::VarianteBarre::TC311},
                                          {"TC406", kit::VarianteBarre::TC406},
                                          {"TC509", kit::VarianteBarre::TC509},
                                          {"TP505", kit::VarianteBarre::TP505}};
const Noms<kit::VarianteClavier> kClaviers = {{"Standard", kit::VarianteClavier::Standard},
                                              {"TC406", kit::VarianteClavier::TC406},
                                              {"TP403", kit::VarianteClavier::TP403}};
const Noms<kit::BrancheClavier> kBranches = {{"Standard", kit::BrancheClavier::Standard},
                                             {"AfficherSeulement", kit::BrancheClavier::AfficherSeulement}};
const Noms<rt::Ev> kEvenements = {
    {"click", rt::Ev::Click}, {"press", rt::Ev::Press}, {"release", rt::Ev::Release}, {"leave", rt::Ev::Leave}};

// The wirings a record starts from, by name.
const Noms<std::vector<kit::Commande>>& departs()
{
    // Built on the first call rather than as a global like the tables above, so it doesn't depend
    // on the kit's own globals being set up before this file's.
    static const Noms<std::vector<kit::Commande>> d = {{"standard", kit::cablageStandard()},
                                                       {"routes", kit::kCablageRoutes},
                                                       {"questions", kit::kCablageTPQuestions}};
    return d;
}

// Made for one record and used once. The methods that take a JsonObject look up a key in it, while
// those that take a Json and a path `at` read one element of a list and use the path to say where
// a problem is.
class Lecteur {
public:
    explicit Lecteur(rt::detail::Reporter& r) : r_(r) {}

    // Only sujet, chargeur and code are required. The other keys may be left out, and the record
    // then keeps what LabParams starts with. finish() must stay after the last key is asked for,
    // so a new key is read above it.
    Lab lab(const Json& j)
    {
        Lab l;
        JsonObject o(r_, j, "", "the record");
        kit::LabParams& p = l.parametres;
        l.sujet = requis(o, "sujet");
        l.chargeur = requis(o, "chargeur");
        p.code = requis(o, "code");
        entier(o, "lignesIntro", p.lignesIntro);
        methodes(o, p.methodes);
        liste(o, "boutonsTP", [&](const Json& e, const std::string& at) { p.boutonsTP.push_back(boutonTP(e, at)); });
        drapeau(o, "tpStockeNumero", p.tpStockeNumero);
        entier(o, "nombreDeTP", p.nombreDeTP);
        ecrans(o, p.ecransTP);
        liste(o, "maxima", [&](const Json& e, const std::string& at) { p.maxima.push_back(nombre(e, at, "a maximum")); });
        entier(o, "notesRemisesAZero", p.notesRemisesAZero);
        drapeau(o, "indexRemetMaxTotAZero", p.indexRemetMaxTotAZero);
        entier(o, "notesSommees", p.notesSommees);
        drapeau(o, "bilanRecalcule", p.bilanRecalcule);
        drapeau(o, "poursuivreRecalcule", p.poursuivreRecalcule);
        entier(o, "ecranBilan", p.ecranBilan);
        nom(o, "formeBilan", kFormes, p.formeBilan);
        liste(o, "lignesBilan", [&](const Json& e, const std::string& at) { p.lignesBilan.push_back(ligneBilan(e, at)); });
        entier(o, "nombreLignes", p.nombreLignes);
        drapeau(o, "lectureEtape", p.lectureEtape);
        retours(o, p.retours);
        nom(o, "barre", kBarres, p.barre);
        cablage(o, "cablageIndex", p.cablageIndex);
        cablage(o, "cablageTP", p.cablageTP);
        drapeau(o, "resetRejoue", p.resetRejoue);
        liste(o, "claviers", [&](const Json& e, const std::string& at) { p.claviers.push_back(clavier(e, at)); });
        drapeau(o, "activerVirgule", p.activerVirgule);
        nom(o, "brancheClavier", kBranches, p.brancheClavier);
        entier(o, "champsMax", p.champsMax);
        o.get("triangle");  // read by the artwork's generator (assets/kit/widgets_generer.py)
        o.finish();
        return l;
    }

private:
    // has() tells a missing key from one whose value is not text, so "is missing" is said of the
    // first only. In either case an empty string is returned and the reading goes on, with the
    // problem list keeping the record out of use.
    std::string requis(JsonObject& o, std::string_view cle)
    {
        auto t = o.text(cle);
        if (!o.has(cle)) o.fail(cle, "is missing");
        else if (t && t->empty()) o.fail(cle, "must not be empty");
        return t.value_or("");
    }

    // Takes whole numbers from lo to 1000. When nothing usable comes back, v keeps the value it
    // had, which is how defaults survive. Callers pass lo = 1 for screens and counts, where 0 is
    // left to mean "not given".
    void entier(JsonObject& o, std::string_view cle, int& v, int lo = 0)
    {
        if (auto n = o.integer(cle, lo, 1000)) v = *n;
    }

    void drapeau(JsonObject& o, std::string_view cle, bool& v)
    {
        if (auto b = o.flag(cle)) v = *b;
    }

    // Sets v from the table, or leaves it alone when the key is absent or the name unknown. The
    // permitted names are collected during the search, so they are complete only when nothing
    // matched: "X" for brancheClavier gives: is "X", not one of "Standard", "AfficherSeulement".
    template <typename T>
    void nom(JsonObject& o, std::string_view cle, const Noms<T>& noms, T& v)
    {
        auto t = o.text(cle);
        if (!t) return;
        std::string permis;
        for (const auto& [n, valeur] : noms) {
            if (*t == n) {
                v = valeur;
                return;
            }
            permis += std::string(permis.empty() ? "" : ", ") + "\"" + n + "\"";
        }
        o.fail(cle, "is \"" + *t + "\", not one of " + permis);
    }

    // Calls `chaque` on the elements in array order, with each one's path for its messages. An
    // absent key is the same as an empty list, and a faulty element doesn't stop those after it.
    template <typename F>
    void liste(JsonObject& o, std::string_view cle, F chaque)
    {
        const Json* v = o.get(cle);
        if (!v) return;
        if (!v->is_array()) {
            o.fail(cle, "must be an array");
            return;
        }
        for (std::size_t i = 0; i < v->size(); ++i) chaque((*v)[i], sub(o.at(cle), i));
    }

    // [{"ecran", "titre", "suite"}]: the buttons bt_MD1, bt_MD2, ... in that order.
    void methodes(JsonObject& o, std::vector<kit::BoutonIndex>& v)
    {
        // Two parallel lists: entry i of both describes the same button. Each element pushes to
        // both, with 0 or an empty title for what couldn't be read, so they keep the same length.
        std::vector<std::pair<int, std::string>> ecransEtTitres;
        std::vector<int> suites;
        liste(o, "methodes", [&](const Json& e, const std::string& at) {
            JsonObject m(r_, e, at, "a Méthode");
            int ecran = 0, suite = 0;
            entier(m, "ecran", ecran, 1);
            entier(m, "suite", suite, 1);
            ecransEtTitres.emplace_back(ecran, requis(m, "titre"));
            suites.push_back(suite);
            m.finish();
        });
        // Assigned even when the key is absent; kit::methodes then gets two empty lists.
        v = kit::methodes(std::move(ecransEtTitres), std::move(suites));
    }

    // Starts from the kit's own TP button, so a key left out keeps the kit's value. Unlike
    // requis(), an empty text is accepted here.
    kit::BoutonIndex boutonTP(const Json& j, const std::string& at)
    {
        JsonObject o(r_, j, at, "a TP button");
        kit::BoutonIndex b = kit::unTP("").front();
        if (auto t = o.text("nom")) b.nom = *t;
        entier(o, "ecran", b.ecran, 1);
        if (auto t = o.text("ligne1")) b.ligne1 = *t;
        if (auto t = o.text("ligne2")) b.ligne2 = *t;
        o.finish();
        return b;
    }

    // Without the key, v is left as it was. With it, the whole list is replaced by the one suiteDe
    // builds from the two numbers, and a number left out is passed as 0.
    void ecrans(JsonObject& parent, std::vector<int>& v)
    {
        const Json* j = parent.get("ecransTP");
        if (!j) return;
        JsonObject o(r_, *j, parent.at("ecransTP"), "'ecransTP'");
        int premier = 0, nombre = 0;
        entier(o, "premier", premier, 1);
        entier(o, "nombre", nombre, 1);
        o.finish();
        v = kit::suiteDe(premier, nombre);
    }

    // A whole number of a list, between 0 and 1000.
    unsigned nombre(const Json& j, const std::string& at, const std::string& quoi)
    {
        // A negative number gives 0 because the cast to unsigned would turn it into a huge one.
        // Above 1000 the number is reported but still returned: -3 is reported and gives 0, 1200
        // is reported and gives 1200. Neither is used, since the problem rejects the record.
        auto n = rt::detail::wholeNumber(j);
        if (!n || *n < 0 || *n > 1000) r_.fail(at, quoi + " must be a whole number between 0 and 1000");
        return n && *n >= 0 ? unsigned(*n) : 0;
    }

    kit::LigneBilan ligneBilan(const Json& j, const std::string& at)
    {
        JsonObject o(r_, j, at, "a final-note row");
        kit::LigneBilan l;
        liste(o, "tps", [&](const Json& e, const std::string& a) { l.tps.push_back(int(nombre(e, a, "a TP number"))); });
        // Read through an int because entier() writes to one. It stays between 0 and 1000, so the
        // cast below can't wrap.
        int max = 0;
        entier(o, "max", max);
        l.max = unsigned(max);
        o.finish();
        return l;
    }

    // "standard", or three lines where null keeps the standard line of that place.
    void retours(JsonObject& o, std::vector<std::string>& v)
    {
        // The array must have as many lines as the standard set, because a line is matched to its
        // standard by index. A line of the wrong type adds nothing and moves the following ones
        // up, which doesn't matter because its problem rejects the record.
        const Json* j = o.get("retours");
        if (!j) return;
        const auto& standard = kit::retoursStandard();
        if (*j == "standard") {
            v = standard;
            return;
        }
        if (!j->is_array() || j->size() != standard.size()) {
            o.fail("retours", "must be \"standard\" or an array of " + std::to_string(standard.size()) + " lines");
            return;
        }
        for (std::size_t i = 0; i < j->size(); ++i) {
            const Json& e = (*j)[i];
            if (e.is_null()) v.push_back(standard[i]);
            else if (e.is_string()) v.push_back(e.get<std::string>());
            else r_.fail(sub(o.at("retours"), i), "a line must be a string, or null for the standard line");
        }
    }

    // {"depart": "standard" | "routes" | "questions", "sans": [buttons], "avec": [[button, event, command]]}
    void cablage(JsonObject& parent, std::string_view cle, std::vector<kit::Commande>& v)
    {
        // The order of the three steps counts. "depart" replaces the whole list, so it comes
        // first; without it the wiring v already holds is the base. "sans" comes before "avec", so
        // a record can drop a button's standard commands and then give it new ones: the other way
        // round, the new ones would be dropped too.
        const Json* j = parent.get(cle);
        if (!j) return;
        JsonObject o(r_, *j, parent.at(cle), "'" + std::string(cle) + "'");
        nom(o, "depart", departs(), v);
        liste(o, "sans", [&](const Json& e, const std::string& at) {
            if (e.is_string()) v = kit::sans(v, e.get<std::string>());
            else r_.fail(at, "'sans' names buttons");
        });
        liste(o, "avec", [&](const Json& e, const std::string& at) {
            if (auto c = commande(e, at)) v.push_back(*c);
        });
        o.finish();
    }

    // Returns nothing when the wiring is malformed or its event unknown, and the caller then adds
    // no command. The shape is checked first because the indexing and the string conversions below
    // rely on three strings.
    std::optional<kit::Commande> commande(const Json& j, const std::string& at)
    {
        if (!j.is_array() || j.size() != 3 || !j[0].is_string() || !j[1].is_string() || !j[2].is_string()) {
            r_.fail(at, "a wiring is [button, event, command], three strings");
            return std::nullopt;
        }
        for (const auto& [n, ev] : kEvenements)
            if (j[1] == n) return kit::Commande{j[0].get<std::string>(), ev, j[2].get<std::string>()};
        r_.fail(at, "the event \"" + j[1].get<std::string>() + "\" is not click, press, release or leave");
        return std::nullopt;
    }

    // Starts from the standard keypad, so a record gives only what differs. The two positions have
    // their own ranges, negative values included, instead of the 0 to 1000 of entier().
    kit::ClavierLab clavier(const Json& j, const std::string& at)
    {
        JsonObject o(r_, j, at, "a keypad");
        kit::ClavierLab c = kit::clavierStandard();
        if (auto t = o.text("instance")) c.instance = *t;
        drapeau(o, "alpha", c.alpha);
        nom(o, "variante", kClaviers, c.variante);
        if (auto x = o.number("xIndex", -1000, 1800)) c.xIndex = *x;
        if (auto y = o.number("yIndex", -1000, 1600)) c.yIndex = *y;
        drapeau(o, "placeALIndex", c.placeALIndex);
        drapeau(o, "fermeALIndex", c.fermeALIndex);
        o.finish();
        return c;
    }

    // Borrowed from lireParametres(), which creates it before the Lecteur and reads its problems
    // afterwards.
    rt::detail::Reporter& r_;
};

}  // namespace

// Text that doesn't parse gives a single problem and a default Lab, since there is no document to
// read.
Lecture lireParametres(const std::string& texte, const std::string& fichier)
{
    rt::detail::Reporter r;
    int f = r.addFile(fichier);
    r.enter(f);
    Lecture l;
    auto doc = rt::detail::parseDocument(texte);
    if (doc.failed) {
        r.failAt(rt::detail::errorLine(doc, texte), "bad JSON: " + rt::detail::errorReason(doc));
    } else {
        // The Lecteur reports by path in the document while problems come out by line, so the
        // reporter gets the text before the reading starts.
        r.keepText(f, texte);
        l.lab = Lecteur(r).lab(doc.value);
        // A repeated key is an error even if the rest reads well, since only one of its values
        // could count. The last segment of the path is the key itself.
        if (doc.repeatedKey)
            for (const auto& d : r.lines(f)->duplicates())
                r.failAt(d.line, "key '" + rt::detail::segments(d.path).back() + "' is given twice");
    }
    l.problemes = r.sorted();
    return l;
}

}  // namespace lab_modules
