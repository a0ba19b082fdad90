/*
 * An environment variable set to empty counts as unset for the module; the markup path has no
 * override.
 */
#include "ModuleLocation.h"

#include "Environment.h"

namespace kevhost {

std::string DefaultModulePath() {
  const std::optional<std::string> path = EnvironmentVariable("QOR_KEV_MODULE");
  return path && !path->empty() ? *path : BuiltLibraryPath(QOR_MODULE_DEFAULT_PATH);
}

std::string MarkupPath() { return BuiltLibraryPath(QOR_MARKUP_DEFAULT_PATH); }

}  // namespace kevhost
