#include "engine/scene/AsyncOperation.h"

#include <algorithm>

namespace engine {

AsyncOperation::~AsyncOperation() {
    if (preparing.valid()) preparing.wait();
}

float AsyncOperation::Progress() const {
    if (done) return 1.0f;
    if (staged) return 0.9f;
    // Preparing fills most of the bar; building the objects on the main thread the rest.
    return 0.8f * std::clamp(prepareProgress.load(), 0.0f, 1.0f);
}

}  // namespace engine
