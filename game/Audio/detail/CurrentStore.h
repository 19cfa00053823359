#pragma once
#include <memory>

#include "game/Template/Scriptable/AbstractSavesDataObject.h"

namespace Audio::detail {

/// `own` when set, else the store of the current game-data asset (nullptr without one).
Template::Scriptable::AbstractSavesDataObject* CurrentStore(
    const std::shared_ptr<Template::Scriptable::AbstractSavesDataObject>& own);

}  // namespace Audio::detail
