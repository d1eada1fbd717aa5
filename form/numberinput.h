#pragma once

#include <QString>

#include <optional>

namespace form {

// A number typed in the default locale's format ("5,5" in Russian), blanks around it allowed; nothing when
// the text is not wholly a finite number.
std::optional<double> readNumber(const QString &text);

} // namespace form
