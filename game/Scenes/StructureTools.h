#pragma once
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

namespace Scenes {

/// What `tolvenar structure` does for level designers, on the structures of the current scene
/// or of a level file.
namespace StructureTools {

/// Lists the pieces of every structure of the current scene that no ray from outside
/// reaches, one line each, and a count per structure. The pieces are left as they were.
void ListHidden(std::ostream& out);
/// Multiplies the size of every box of the structures in the level file of `level` (pieces
/// and decorations) by `factor` and writes the file to `output` (else over itself) in one
/// step; prints what it did to `out`, problems to `errors`. The exit status: 0, or 1 when the
/// level name, the factor or the file is bad, or the scaled level no longer reads cleanly.
int ScaleFile(const std::string& level, float factor, const std::optional<std::filesystem::path>& output,
              std::ostream& out, std::ostream& errors);
/// Shows every structure of the current scene as its pieces with the outline of each piece's
/// box, outer layers in warm colours and inner ones in cool, for a developer picture.
/// Returns the number of boxes outlined.
int DrawGizmos();

}  // namespace StructureTools

}  // namespace Scenes
