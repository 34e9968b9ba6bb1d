#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace launcher {

// Pages of the maker's web site that the teacher panel opens.
inline constexpr std::string_view kPageAccueil = "";
inline constexpr std::string_view kPageFichesPdf = "TP-pdf/IndexTP-pdf.html";
inline constexpr std::string_view kPageFichesDoc = "TP-Doc/IndexTP-doc.htm";

// Letters, digits, "." and "-" in dot-separated labels, then an optional ":port"; never an
// IP address, in whatever form a browser would read one.
bool isValidHost(std::string_view host);

// "https://" + host + "/" + page, or nothing when the host is not a valid one.
std::optional<std::string> lienDuSite(std::string_view host, std::string_view page);

}  // namespace launcher
