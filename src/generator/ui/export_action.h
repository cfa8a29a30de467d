// The export command as the main window runs it: the name box and the class list's selection go to
// the export writers, and what the export decided goes back into the session.
#pragma once

#include <string>

#include "generator/session.h"
#include "rules/message.h"

namespace qel::tolvenar {

// The report to show: one of the missing-information messages, success or failure.
Message RunExport(gen::GeneratorSession& session, const std::string& nameText);

}  // namespace qel::tolvenar
