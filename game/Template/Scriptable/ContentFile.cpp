#include "game/Template/Scriptable/ContentFile.h"

#include "game/Template/Scriptable/Resources.h"

namespace Template::Scriptable::ContentFile {

engine::DataReader Read(const std::string& file, engine::DataProblems& problems) {
    return engine::DataReader::FromFile(Resources::Root(), file, problems);
}

}  // namespace Template::Scriptable::ContentFile
