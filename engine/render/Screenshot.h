#pragma once
#include <string>

namespace engine {

/// Writes the frame drawn last to a PNG file.
namespace Screenshot {

/// Reads back the frame the current engine drew last (call it after Engine::Frame
/// and before Window::Present) and writes it as a PNG. False, with a logged reason,
/// when nothing was drawn (null back end) or the file cannot be written.
bool Write(const std::string& path);

}  // namespace Screenshot

}  // namespace engine
