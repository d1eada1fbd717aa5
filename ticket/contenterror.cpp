/*
 * Carries a content message as a runtime_error built from its std::string.
 */
#include "contenterror.h"

namespace ticket {

ContentError::ContentError(const QString &message) : std::runtime_error(message.toStdString()) {}

} // namespace ticket
