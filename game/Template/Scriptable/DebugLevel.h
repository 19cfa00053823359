#pragma once

namespace Template::Scriptable {

/// A debugging aid of the level editor; nothing reads it at run time.
struct DebugLevel {
    int levelID = 0;
    bool isDebugLevel = false;
};

}  // namespace Template::Scriptable
