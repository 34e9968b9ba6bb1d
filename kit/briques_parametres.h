#pragma once

#include <string>
#include <utility>
#include <vector>

#include "kit/lab_params.h"

namespace kit {

// The pieces that the labs' records are built from (labs/<stem>/parametres.json, read by
// labs/lecture_parametres.cpp).

// The three feedback lines most labs show: message001, message002, message003.
const std::vector<std::string>& retoursStandard();

// "Méthode k :" buttons bt_MD1, bt_MD2, ... on these screens, with these titles; `suites`
// gives each Méthode a second frame (0: none).
std::vector<BoutonIndex> methodes(std::vector<std::pair<int, std::string>> ecransEtTitres,
                                  std::vector<int> suites = {});
// The one "TP :" button bt_TP1.
std::vector<BoutonIndex> unTP(std::string titre, int ecran = 10);

std::vector<int> suiteDe(int premier, int n);

std::vector<Commande> sans(std::vector<Commande> base, const std::string& bouton);

// The wiring that every lab starts from.
std::vector<Commande> cablageStandard();
// The index of the labs that wire their TP buttons on each TP screen.
extern const std::vector<Commande> kCablageRoutes;
// What those labs wire again on each TP screen.
extern const std::vector<Commande> kCablageTPQuestions;

ClavierLab clavierStandard(double x = 90, double y = 370);

}  // namespace kit
