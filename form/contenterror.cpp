#include "contenterror.h"

namespace form {

ContentError::ContentError(const QString &message) : std::runtime_error(message.toStdString()) {}

} // namespace form
