#pragma once
#include <string>
#include <string_view>

#include "engine/platform/DataProblem.h"

namespace Localization {

class CompareObject;

/// The translators' and level designers' check of a text table: every repeated key, every
/// row without a first-language text, every row with more texts than languages, a header
/// with fewer than two languages or an unnamed one, and culture-map languages the header lacks.
namespace LocTableCheck {

/// The problems of `text`, reported against `file` with the field "line N".
engine::DataProblems Run(std::string_view text, const std::string& file,
                                       const CompareObject* cultures = nullptr);
/// The problems of the shipped loc.csv, cultures.json and localization.json.
engine::DataProblems RunShipped();
/// How many of those three files the content folder holds.
int ShippedFiles();

}  // namespace LocTableCheck

}  // namespace Localization
