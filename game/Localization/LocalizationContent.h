#pragma once
#include "engine/platform/DataProblem.h"

namespace Localization {

class LocalizationManager;

/// The shipped localization content: the built-in table loc.csv, the culture map
/// cultures.json and the download settings localization.json of the content folder.
namespace LocalizationContent {

/// The table's file in the content folder.
inline constexpr const char* TableFile = "loc.csv";

/// Adds the scene's manager with the shipped content.
LocalizationManager& AddManager();
/// Gives a scene's manager the shipped content; problems in the files are logged.
void ApplyTo(LocalizationManager& manager);
/// The problems of the culture map and the download settings (the table is checked apart).
engine::DataProblems Check();

}  // namespace LocalizationContent

}  // namespace Localization
