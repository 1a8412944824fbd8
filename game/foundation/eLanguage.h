#pragma once

#include <array>
#include <string_view>

namespace Glimmerstep {

/// The text languages, in the order of the String table's columns.
enum class eLanguage { Kr, En, Jp, Cn, Tw, Vn, Th, Ru, Id, Fr, Es, Pt, De, Tr };

/// The heading of each language's column.
inline constexpr std::array<std::string_view, 14> kLanguageNames = {"Kr", "En", "Jp", "Cn", "Tw", "Vn", "Th",
                                                                    "Ru", "Id", "Fr", "Es", "Pt", "De", "Tr"};

} // namespace Glimmerstep
