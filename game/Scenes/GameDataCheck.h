#pragma once
#include "engine/platform/DataProblem.h"

namespace Scenes {

/// The level designer's check of the content folder: GameData.json, every asset of the
/// folder GameData/, the registry GameData/GameTypes.json and the level file of every scene
/// they name, and the text table loc.csv with its culture map. It reads the current game's
/// content folder afresh in an engine of its own, which leaves the caller's loaded assets as
/// they were; use it from tools and tests, not while a game runs.
namespace GameDataCheck {

/// Every problem found; empty when all is well.
engine::DataProblems Run();
/// How many files the last Run read.
int FilesRead();

}  // namespace GameDataCheck

}  // namespace Scenes
