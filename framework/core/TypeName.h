#pragma once

#include <string>
#include <typeinfo>

namespace Zumbrel {

/// A class's name without its namespaces and template arguments, such as "BlockTable".
std::string shortTypeName(const std::type_info& type);

} // namespace Zumbrel
