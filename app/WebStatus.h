#pragma once
#include <string>

/// What the web game shows a test driving its page: the scene, the level, whose turn it is,
/// the language in use, and where each button a finger could press now sits. Positions are
/// in drawable pixels from the window's top-left corner, as a page's pointer counts them
/// (divide by the device pixel ratio for CSS pixels).
namespace WebStatus {

/// The status as one JSON object, e.g. {"scene":"Level1","level":1,"turn":"player",
/// "language":"English","frame":120,"buttons":{"Accept":[200,640,240,90]}}; "turn" is null
/// outside a battle.
std::string Describe();

}  // namespace WebStatus
